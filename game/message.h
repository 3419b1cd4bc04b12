#pragma once

#include <string>

namespace zuk {

// What the core shows on a label or in a box, by name: the window puts it in the player's
// language, a screen reader's layer knows it by its name, and the core never reads words back.
enum class MessageId {
    Number, // a score: shown as it is
    YourTurn,
    BlueTurn,
    BluePlayed, // part: Blue's letter
    RedWins,
    BlueWins,
    Tie,
    LevelHard,
    LevelMedium,
    LevelEasy,
    LeftLettersOnly,
    BlankSquare,
    UseMouse,
    EnterWord,
    WordNotFound, // part: the word, in capitals
    ValidWord,    // part: the word, in capitals
    WordsFound,   // part: the words a move found so far, each followed by a blank
    WaitingForCopy,
    BlueCry,
    RedCry,
    WaitForSquare,  // the box of a rack click while the square roams
    WaitForRoaming, // the box of a menu command while the square roams
};

struct Message {
    MessageId id = MessageId::Number;
    std::string part; // the number, letter, word or list the message names
    bool operator==(const Message&) const = default;
};

inline const Message kBlueCry{MessageId::BlueCry, {}};
inline const Message kRedCry{MessageId::RedCry, {}};

// The message in English, as the game shows it in English (leading blanks included).
std::string EnglishText(const Message& message);

} // namespace zuk

#include "game/message.h"

#include <gtest/gtest.h>

namespace zuk {
namespace {

// Every message in English exactly as the game has always shown it, leading blanks included: the
// blanks centre a short message on the message line.
TEST(Message, EveryMessageInEnglish) {
    struct Case {
        Message message;
        const char* english;
    };
    const Case cases[] = {
        {{MessageId::Number, "27"}, "27"},
        {{MessageId::YourTurn, {}}, "Your turn - click a letter"},
        {{MessageId::BlueTurn, {}}, "        Blue turn"},
        {{MessageId::BluePlayed, "I"}, "     Blue played I"},
        {{MessageId::RedWins, {}}, "             Red Wins"},
        {{MessageId::BlueWins, {}}, "             Blue Wins"},
        {{MessageId::Tie, {}}, "      TIE!!!"},
        {{MessageId::LevelHard, {}}, "Level is Hard"},
        {{MessageId::LevelMedium, {}}, "Level is Medium"},
        {{MessageId::LevelEasy, {}}, "Level is Easy"},
        {{MessageId::LeftLettersOnly, {}}, "Click left side letters only"},
        {{MessageId::BlankSquare, {}}, "You clicked on a blank square. Try again."},
        {{MessageId::UseMouse, {}}, "Use mouse to click"},
        {{MessageId::EnterWord, {}}, "Enter word and press return"},
        {{MessageId::WordNotFound, "CAT"}, "Word CAT not found in list"},
        {{MessageId::WordNotFound, ""}, "Word  not found in list"},
        {{MessageId::ValidWord, "DOG"}, "DOG is a valid word"},
        {{MessageId::WordsFound, "RAPS APSE "}, "RAPS APSE "},
        {{MessageId::WaitingForCopy, {}}, "Waiting for another copy of the game"},
        {kBlueCry, "ZUK !!"},
        {kRedCry, "YES !!"},
        {{MessageId::WaitForSquare, {}}, "Wait for the square to stop before clicking"},
        {{MessageId::WaitForRoaming, {}},
         "Please wait for square to stop roaming before clicking this."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnglishText(c.message), c.english) << static_cast<int>(c.message.id);
}

} // namespace
} // namespace zuk

#include "game/message.h"

namespace zuk {

std::string EnglishText(const Message& m) {
    switch (m.id) {
    case MessageId::Number:
    case MessageId::WordsFound:
        return m.part;
    case MessageId::YourTurn:
        return "Your turn - click a letter";
    case MessageId::BlueTurn:
        return "        Blue turn";
    case MessageId::BluePlayed:
        return "     Blue played " + m.part;
    case MessageId::RedWins:
        return "             Red Wins";
    case MessageId::BlueWins:
        return "             Blue Wins";
    case MessageId::Tie:
        return "      TIE!!!";
    case MessageId::LevelHard:
        return "Level is Hard";
    case MessageId::LevelMedium:
        return "Level is Medium";
    case MessageId::LevelEasy:
        return "Level is Easy";
    case MessageId::LeftLettersOnly:
        return "Click left side letters only";
    case MessageId::BlankSquare:
        return "You clicked on a blank square. Try again.";
    case MessageId::UseMouse:
        return "Use mouse to click";
    case MessageId::EnterWord:
        return "Enter word and press return";
    case MessageId::WordNotFound:
        return "Word " + m.part + " not found in list";
    case MessageId::ValidWord:
        return m.part + " is a valid word";
    case MessageId::WaitingForCopy:
        return "Waiting for another copy of the game";
    case MessageId::BlueCry:
        return "ZUK !!";
    case MessageId::RedCry:
        return "YES !!";
    case MessageId::WaitForSquare:
        return "Wait for the square to stop before clicking";
    case MessageId::WaitForRoaming:
        return "Please wait for square to stop roaming before clicking this.";
    }
    return m.part;
}

} // namespace zuk

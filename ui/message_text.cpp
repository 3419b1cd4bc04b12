#include "ui/message_text.h"

#include <QCoreApplication>

namespace zuk::ui {

namespace {
QString Part(const Message& m) {
    return QString::fromLatin1(m.part.data(), static_cast<qsizetype>(m.part.size()));
}
} // namespace

QString MessageText(const Message& m) {
    switch (m.id) {
    case MessageId::Number:
    case MessageId::WordsFound: // the word lists are English in every language
        return Part(m);
    case MessageId::YourTurn:
        return QCoreApplication::translate("Message", "Your turn - click a letter");
    case MessageId::BlueTurn:
        //: The leading blanks centre the message on the message line.
        return QCoreApplication::translate("Message", "        Blue turn");
    case MessageId::BluePlayed:
        //: %1 is the letter Blue played; the leading blanks centre the message.
        return QCoreApplication::translate("Message", "     Blue played %1").arg(Part(m));
    case MessageId::RedWins:
        //: The leading blanks centre the message on the message line.
        return QCoreApplication::translate("Message", "             Red Wins");
    case MessageId::BlueWins:
        //: The leading blanks centre the message on the message line.
        return QCoreApplication::translate("Message", "             Blue Wins");
    case MessageId::Tie:
        //: The leading blanks centre the message on the message line.
        return QCoreApplication::translate("Message", "      TIE!!!");
    case MessageId::LevelHard:
        return QCoreApplication::translate("Message", "Level is Hard");
    case MessageId::LevelMedium:
        return QCoreApplication::translate("Message", "Level is Medium");
    case MessageId::LevelEasy:
        return QCoreApplication::translate("Message", "Level is Easy");
    case MessageId::LeftLettersOnly:
        return QCoreApplication::translate("Message", "Click left side letters only");
    case MessageId::BlankSquare:
        return QCoreApplication::translate("Message", "You clicked on a blank square. Try again.");
    case MessageId::UseMouse:
        return QCoreApplication::translate("Message", "Use mouse to click");
    case MessageId::EnterWord:
        return QCoreApplication::translate("Message", "Enter word and press return");
    case MessageId::WordNotFound:
        //: %1 is the word looked up, in capitals.
        return QCoreApplication::translate("Message", "Word %1 not found in list").arg(Part(m));
    case MessageId::ValidWord:
        //: %1 is the word looked up, in capitals.
        return QCoreApplication::translate("Message", "%1 is a valid word").arg(Part(m));
    case MessageId::WaitingForCopy:
        return QCoreApplication::translate("Message", "Waiting for another copy of the game");
    case MessageId::BlueCry:
        //: Blue's cry when a move scores well: the game's name.
        return QCoreApplication::translate("Message", "ZUK !!");
    case MessageId::RedCry:
        //: Red's (the player's) cry when a move scores well.
        return QCoreApplication::translate("Message", "YES !!");
    case MessageId::WaitForSquare:
        return QCoreApplication::translate("Message",
                                           "Wait for the square to stop before clicking");
    case MessageId::WaitForRoaming:
        return QCoreApplication::translate(
            "Message", "Please wait for square to stop roaming before clicking this.");
    }
    return Part(m);
}

QString RunTimeErrorText(std::string_view message) {
    static const char* const kFixed[] = {
        QT_TRANSLATE_NOOP("RunTimeError", "File not found"),
        QT_TRANSLATE_NOOP("RunTimeError", "Access denied"),
        QT_TRANSLATE_NOOP("RunTimeError", "Read error"),
        QT_TRANSLATE_NOOP("RunTimeError", "Write error"),
        QT_TRANSLATE_NOOP("RunTimeError", "File too large"),
        QT_TRANSLATE_NOOP("RunTimeError", "The word lists hold more than 50000 lines"),
    };
    for (const char* fixed : kFixed)
        if (message == fixed) return QCoreApplication::translate("RunTimeError", fixed);
    return QString::fromStdString(std::string(message));
}

} // namespace zuk::ui

#pragma once

#include <QString>
#include <string_view>

#include "game/message.h"

namespace zuk::ui {

// A message of the game in the player's language, as one sentence: the English text where the
// language has no catalogue.
QString MessageText(const Message& message);

// A run-time error's message in the player's language where it is one of the store's fixed
// texts; any other stays as it is.
QString RunTimeErrorText(std::string_view message);

} // namespace zuk::ui

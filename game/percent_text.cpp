#include "game/percent_text.h"

namespace zuk {

// Whole numbers throughout: a double quotient such as 0.15 lies just below its half-way point
// and would round the wrong way.
std::string PercentText(std::int64_t won, std::int64_t played, std::string_view separator) {
    std::int64_t whole = 0;
    std::int64_t tenth = 0;
    if (played > 0 && won > 0) {
        const std::int64_t hundredfold = won * 100;
        whole = hundredfold / played;
        const std::int64_t rest = hundredfold % played;
        if (whole >= 100) {
            // Three significant digits are all in the whole part.
            if (2 * rest >= played) ++whole;
        } else {
            tenth = rest * 10 / played;
            if (2 * (rest * 10 % played) >= played) ++tenth;
            if (tenth == 10) {
                tenth = 0;
                ++whole;
            }
        }
    }
    std::string text = std::to_string(whole);
    text += separator;
    text += std::to_string(tenth);
    return text;
}

} // namespace zuk

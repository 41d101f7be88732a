/*
 * Formats UTC times and days as fixed-form text, without using the local time zone.
 */
#include "UtcText.h"

#include <cstdio>
#include <ctime>

namespace lantern::contentserver {

std::string isoUtc(std::chrono::system_clock::time_point when)
{
    // Floor rounds down before 1970 too. gmtime_r fills the caller's struct, so threads share no
    // buffer.
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(when));
    std::tm utc {};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string utcDate(std::chrono::sys_days day)
{
    const std::chrono::year_month_day ymd { day };
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
        static_cast<unsigned>(ymd.day()));
    return text;
}

} // namespace lantern::contentserver

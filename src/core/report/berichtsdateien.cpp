#include "core/report/berichtsdateien.h"

#include "core/common/cp1252.h"
#include "core/database/textdatei.h"

#include <system_error>

namespace tarvelin {

Dateiergebnis txt_AppendLine(const std::filesystem::path &pfad, std::string_view text) {
    return textdatei::anhaengen(pfad, nachCp1252(text) + "\r\n");
}

Dateiergebnis txt_WriteAll(const std::filesystem::path &pfad, std::string_view text) {
    // Replaced as a whole: a write that fails half-way leaves the old reports, not a cut-off file.
    return textdatei::sicherSchreiben(pfad, nachCp1252(text) + "\r\n");
}

std::string txt_ReadAll(const std::filesystem::path &pfad, Dateiergebnis *fehler) {
    if (fehler)
        *fehler = std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec))
        return {};
    std::string bytes;
    if (auto f = textdatei::lesen(pfad, bytes)) {
        if (fehler)
            *fehler = std::move(f);
        return {};
    }
    return vonCp1252(bytes);
}

} // namespace tarvelin

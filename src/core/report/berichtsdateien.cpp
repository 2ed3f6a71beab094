#include "core/report/berichtsdateien.h"

#include "core/common/cp1252.h"
#include "core/database/textdatei.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace tarvelin {

namespace {

Dateiergebnis schreibe(const std::filesystem::path &pfad, std::string_view text, std::ios::openmode modus) {
    std::ofstream datei(pfad, std::ios::binary | modus);
    // One wording for every failure, so that a scenario run names a file it cannot write only once.
    if (!datei)
        return Dateifehler{pfad, 0, "it could not be written."};
    const std::string bytes = nachCp1252(text) + "\r\n";
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    datei.close();
    if (!datei)
        return Dateifehler{pfad, 0, "it could not be written."};
    return std::nullopt;
}

} // namespace

Dateiergebnis txt_AppendLine(const std::filesystem::path &pfad, std::string_view text) {
    return schreibe(pfad, text, std::ios::app);
}

Dateiergebnis txt_WriteAll(const std::filesystem::path &pfad, std::string_view text) {
    // Replaced as a whole: a write that fails half-way leaves the old reports, not a cut-off file.
    if (textdatei::sicherSchreiben(pfad, nachCp1252(text) + "\r\n"))
        return Dateifehler{pfad, 0, "it could not be written."};
    return std::nullopt;
}

std::string txt_ReadAll(const std::filesystem::path &pfad, Dateiergebnis *fehler) {
    if (fehler)
        *fehler = std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec))
        return {};
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        if (fehler)
            *fehler = Dateifehler{pfad, 0, "it could not be opened for reading."};
        return {};
    }
    std::string bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (datei.bad()) {
        if (fehler)
            *fehler = Dateifehler{pfad, 0, "it could not be read."};
        return {};
    }
    return vonCp1252(bytes);
}

} // namespace tarvelin

#include "core/database/textdatei.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace tarvelin::textdatei {

namespace fs = std::filesystem;

Dateiergebnis lesen(const fs::path &datei, std::string &inhalt) {
    std::error_code ec;
    if (!fs::is_regular_file(datei, ec)) {
        if (ec || !fs::exists(datei, ec))
            return Dateifehler{datei, 0, "it could not be opened (it does not exist)."};
        return Dateifehler{datei, 0, "it could not be opened (it is not a file)."};
    }
    std::ifstream f(datei, std::ios::binary);
    if (!f)
        return Dateifehler{datei, 0, std::string("it could not be opened (") + std::strerror(errno) + ")."};
    f.seekg(0, std::ios::end);
    const auto groesse = f.tellg();
    if (groesse < 0)
        return Dateifehler{datei, 0, "it could not be read."};
    f.seekg(0, std::ios::beg);
    inhalt.resize(static_cast<std::size_t>(groesse));
    f.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (f.gcount() != static_cast<std::streamsize>(inhalt.size()))
        return Dateifehler{datei, 0, "it could not be read to its end."};
    return std::nullopt;
}

std::vector<std::string_view> zeilen(std::string_view inhalt) {
    std::vector<std::string_view> ergebnis;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        auto ende = inhalt.find('\n', anfang);
        const bool letzte = ende == std::string_view::npos;
        if (letzte)
            ende = inhalt.size();
        auto zeile = inhalt.substr(anfang, ende - anfang);
        while (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        ergebnis.push_back(zeile);
        anfang = ende + 1;
    }
    return ergebnis;
}

Dateiergebnis sicherSchreiben(const fs::path &datei, std::string_view inhalt) {
    fs::path temporaer = datei;
    temporaer += ".tmp";
    {
        std::ofstream f(temporaer, std::ios::binary | std::ios::trunc);
        if (!f)
            return Dateifehler{datei, 0,
                               std::string("it could not be written (") + std::strerror(errno) +
                                   "); the file was left as it was."};
        f.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        f.flush();
        f.close();
        if (!f) {
            std::error_code ec;
            fs::remove(temporaer, ec);
            return Dateifehler{datei, 0, "it could not be written to its end; the file was left as it was."};
        }
    }
    std::error_code ec;
    if (fs::file_size(temporaer, ec) != inhalt.size() || ec) {
        fs::remove(temporaer, ec);
        return Dateifehler{datei, 0, "it could not be written to its end; the file was left as it was."};
    }
    fs::rename(temporaer, datei, ec);
    if (ec) {
        const std::string grund = ec.message();
        fs::remove(temporaer, ec);
        return Dateifehler{datei, 0, "it could not be replaced (" + grund + "); the file was left as it was."};
    }
    return std::nullopt;
}

namespace {

bool istSteuerzeichen(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\t' && c != '\n') || b == 0x7F;
}

} // namespace

std::string dateitext(std::string_view text) {
    std::string t(text);
    for (char &c : t)
        if (istSteuerzeichen(c))
            c = ' ';
    return t;
}

std::string_view ohneBlanks(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos)
        return {};
    const auto ende = text.find_last_not_of(' ');
    return text.substr(anfang, ende - anfang + 1);
}

} // namespace tarvelin::textdatei

#include "core/database/textdatei.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

// The files go through the system's own calls: saving safely needs what the C++ library does not offer (a
// temporary file of a unique name, permission bits, flushing a file and its folder to the disk), and every
// message gives the system's reason for a failure.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvelin::textdatei {

namespace fs = std::filesystem;

namespace {

std::string grund(int fehler) {
    return std::strerror(fehler);
}

} // namespace

Dateiergebnis lesen(const fs::path &datei, std::string &inhalt) {
    std::error_code ec;
    if (!fs::is_regular_file(datei, ec)) {
        if (ec || !fs::exists(datei, ec))
            return Dateifehler{datei, 0, "it could not be opened (it does not exist)."};
        return Dateifehler{datei, 0, "it could not be opened (it is not a file)."};
    }
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Dateifehler{datei, 0, "it could not be opened (" + grund(errno) + ")."};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int fehler = errno;
        ::close(fd);
        return Dateifehler{datei, 0, "it could not be read (" + grund(fehler) + ")."};
    }
    inhalt.resize(static_cast<std::size_t>(st.st_size));
    std::size_t gelesen = 0;
    while (gelesen < inhalt.size()) {
        const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int fehler = errno;
            ::close(fd);
            return Dateifehler{datei, 0, "it could not be read to its end (" + grund(fehler) + ")."};
        }
        if (n == 0)
            break; // the file became shorter while it was read
        gelesen += static_cast<std::size_t>(n);
    }
    inhalt.resize(gelesen);
    ::close(fd);
    return std::nullopt;
}

std::vector<std::string_view> zeilen(std::string_view inhalt) {
    std::vector<std::string_view> ergebnis;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        const auto ende = inhalt.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) {
            ergebnis.push_back(inhalt.substr(anfang));
            break;
        }
        ergebnis.push_back(inhalt.substr(anfang, ende - anfang));
        anfang = ende + 1;
        if (inhalt[ende] == '\r') {
            // A run of CRs: before an LF it belongs to that line end; otherwise each further CR ends an empty
            // line. The run is taken whole, so that a file of nothing but CRs is read in one pass.
            const auto weiter = std::min(inhalt.find_first_not_of('\r', anfang), inhalt.size());
            if (weiter < inhalt.size() && inhalt[weiter] == '\n')
                anfang = weiter + 1;
            else {
                ergebnis.insert(ergebnis.end(), weiter - anfang, std::string_view());
                anfang = weiter;
            }
        }
    }
    return ergebnis;
}

namespace {

/// The file that `datei` names in the end: a symbolic link followed to its target, link after link (a chain
/// that does not end is left where it stands, and the rename then fails on it).
fs::path endzielVon(const fs::path &datei) {
    fs::path p = datei;
    std::error_code ec;
    for (int k = 0; k < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++k) {
        const fs::path ziel = fs::read_symlink(p, ec);
        if (ec)
            break;
        p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
    }
    return p;
}

bool alleBytesSchreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

/// Flushes a folder's entries to the disk, so that a rename in it survives a power loss. Some file systems
/// cannot sync a folder; the file itself is on the disk by then, so that is no failure of the save.
void ordnerSichern(const fs::path &ordner) {
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

Dateiergebnis sicherSchreiben(const fs::path &datei, std::string_view inhalt) {
    const std::string belassen = "; the file was left as it was.";
    // Through a link the file it points to is replaced, and the link stays a link.
    const fs::path ziel = endzielVon(datei);
    // The new file gets the old one's permission bits; a new one those a new file gets (mode 666 less umask).
    struct stat alt {};
    mode_t modus = 0;
    if (::stat(ziel.c_str(), &alt) == 0) {
        modus = alt.st_mode & 07777;
        if (S_ISREG(alt.st_mode) && ((modus & 0222) == 0 || (::access(ziel.c_str(), W_OK) != 0 && errno == EACCES)))
            return Dateifehler{datei, 0, "it is write-protected" + belassen};
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        modus = 0666 & ~maske;
    }

    // A temporary file of its own beside the target: two programs saving into one folder do not meet, and the
    // rename stays within one file system.
    std::string vorlage = (ziel.parent_path() / (ziel.filename().string() + ".XXXXXX.tmp")).string();
    const int fd = ::mkstemps(vorlage.data(), 4);
    if (fd < 0)
        return Dateifehler{datei, 0, "it could not be written (" + grund(errno) + ")" + belassen};
    const fs::path temporaer = vorlage;
    auto fehlschlag = [&](const char *was, int fehler) {
        ::unlink(temporaer.c_str());
        return Dateifehler{datei, 0, std::string(was) + " (" + grund(fehler) + ")" + belassen};
    };
    // Every byte on the disk before the rename, so that the rename never puts a half-written file in place.
    if (::fchmod(fd, modus) != 0 || !alleBytesSchreiben(fd, inhalt) || ::fsync(fd) != 0) {
        const int fehler = errno;
        ::close(fd);
        return fehlschlag("it could not be written to its end", fehler);
    }
    if (::close(fd) != 0)
        return fehlschlag("it could not be written to its end", errno);
    if (::rename(temporaer.c_str(), ziel.c_str()) != 0)
        return fehlschlag("it could not be replaced", errno);
    ordnerSichern(ziel.parent_path());
    return std::nullopt;
}

Dateiergebnis anhaengen(const fs::path &datei, std::string_view inhalt) {
    const int fd = ::open(datei.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return Dateifehler{datei, 0, "it could not be written (" + grund(errno) + ")."};
    struct stat vorher {};
    const bool groesseBekannt = ::fstat(fd, &vorher) == 0;
    if (!alleBytesSchreiben(fd, inhalt)) {
        const int fehler = errno;
        if (groesseBekannt && ::ftruncate(fd, vorher.st_size) == 0) {
            ::close(fd);
            return Dateifehler{datei, 0,
                               "it could not be written (" + grund(fehler) + "); the file was left as it was."};
        }
        ::close(fd);
        return Dateifehler{datei, 0, "it could not be written to its end (" + grund(fehler) + ")."};
    }
    if (::close(fd) != 0)
        return Dateifehler{datei, 0, "it could not be written to its end (" + grund(errno) + ")."};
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

std::string einzeilig(std::string_view text) {
    const auto ende = text.find_last_not_of("\r\n");
    std::string t(text.substr(0, ende == std::string_view::npos ? 0 : ende + 1));
    for (char &c : t)
        if (c == '\t' || c == '\r' || c == '\n')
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

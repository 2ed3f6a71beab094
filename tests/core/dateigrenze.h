#pragma once

// A file-size limit for the length of a scope, to make a write fail half-way as on a full disk.

#include <csignal>

#if defined(__unix__)
#include <sys/resource.h>

namespace tarvelin::testdateien {

/// Writes past `bytes` fail with EFBIG ("File too large") while the object lives; the signal the limit
/// raises is ignored meanwhile.
class Dateigroessengrenze {
public:
    explicit Dateigroessengrenze(rlim_t bytes) {
        m_gesetzt = getrlimit(RLIMIT_FSIZE, &m_vorher) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit klein = m_vorher;
        klein.rlim_cur = bytes;
        m_gesetzt = m_gesetzt && setrlimit(RLIMIT_FSIZE, &klein) == 0;
    }
    ~Dateigroessengrenze() {
        setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_handler);
    }
    Dateigroessengrenze(const Dateigroessengrenze &) = delete;
    Dateigroessengrenze &operator=(const Dateigroessengrenze &) = delete;
    bool gesetzt() const { return m_gesetzt; }

private:
    rlimit m_vorher{};
    void (*m_handler)(int) = nullptr;
    bool m_gesetzt = false;
};

} // namespace tarvelin::testdateien
#endif

#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvelin {

/// A one-dimensional program table addressed by its documented index (from 0 or from 1, as the caller's
/// algorithm is written). It grows on demand up to its declared capacity; reading past what was ever written
/// gives a default value, so "entries above N keep what they held" holds without allocating the full capacity.
template <typename T> class Tabelle1 {
public:
    explicit Tabelle1(std::size_t kapazitaet = 0) : m_kapazitaet(kapazitaet) {}

    /// Writable entry i; grows the table. An index beyond the capacity is a programming error.
    T &operator()(std::size_t i) {
        if (i >= m_kapazitaet)
            throw std::out_of_range("table index " + std::to_string(i) + " beyond capacity " +
                                    std::to_string(m_kapazitaet));
        if (i >= m_daten.size())
            m_daten.resize(i + 1);
        return m_daten[i];
    }
    /// Entry i, or a default value where nothing was ever written.
    T operator()(std::size_t i) const { return i < m_daten.size() ? m_daten[i] : T{}; }
    T wert(std::size_t i) const { return i < m_daten.size() ? m_daten[i] : T{}; }

    std::size_t kapazitaet() const { return m_kapazitaet; }
    /// Zero every entry from `von` up to what was ever written (used where a Part clears a table).
    void leeren(std::size_t von = 0) {
        for (std::size_t i = von; i < m_daten.size(); ++i)
            m_daten[i] = T{};
    }

private:
    std::size_t m_kapazitaet;
    std::vector<T> m_daten;
};

/// A two-dimensional program table (r, c) addressed by its documented indices, growing on demand up to its
/// declared capacity in both dimensions. Stored column by column: c is the "record" dimension that grows most.
template <typename T> class Tabelle2 {
public:
    Tabelle2(std::size_t zeilenKapazitaet = 0, std::size_t spaltenKapazitaet = 0)
        : m_zeilenKap(zeilenKapazitaet), m_spaltenKap(spaltenKapazitaet) {}

    T &operator()(std::size_t r, std::size_t c) {
        if (r >= m_zeilenKap || c >= m_spaltenKap)
            throw std::out_of_range("table index (" + std::to_string(r) + ", " + std::to_string(c) +
                                    ") beyond capacity (" + std::to_string(m_zeilenKap) + ", " +
                                    std::to_string(m_spaltenKap) + ")");
        if (c >= m_spalten.size())
            m_spalten.resize(c + 1);
        auto &spalte = m_spalten[c];
        if (r >= spalte.size())
            spalte.resize(r + 1);
        return spalte[r];
    }
    T operator()(std::size_t r, std::size_t c) const { return wert(r, c); }
    T wert(std::size_t r, std::size_t c) const {
        if (c >= m_spalten.size())
            return T{};
        const auto &spalte = m_spalten[c];
        return r < spalte.size() ? spalte[r] : T{};
    }

    std::size_t zeilenKapazitaet() const { return m_zeilenKap; }
    std::size_t spaltenKapazitaet() const { return m_spaltenKap; }
    /// Zero every entry that was ever written.
    void leeren() {
        for (auto &spalte : m_spalten)
            for (auto &x : spalte)
                x = T{};
    }

private:
    std::size_t m_zeilenKap;
    std::size_t m_spaltenKap;
    std::vector<std::vector<T>> m_spalten;
};

} // namespace tarvelin

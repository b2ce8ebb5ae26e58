#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>

#include <array>
#include <string>

namespace kestrova {

// The order of the collection lists: case-insensitive and locale-aware, as a person
// sorts. On the C/POSIX locale (which compares code points) English (United States) is
// used, so the order does not depend on how the machine was set up.
//
// Comparing through ICU costs about a microsecond a pair, too slow for tens of
// thousands of entries. For English, where no two letters contract, each character of
// plain ASCII text (and the bullet that starts every catalogue entry) has exactly one
// weight at the strength used, so a string of such characters is ordered by the
// sequence of its weights. Those weights are read from the collator itself once; other
// text falls back to the collator. Both paths give the same answer for the same pair.
class EntryCollator
{
public:
    explicit EntryCollator(const QLocale& locale);

    // The collator for the user's locale (C/POSIX replaced by English, United States).
    static const EntryCollator& forSystem();
    static QLocale effectiveLocale(const QLocale& locale);

    // <0, 0, >0 like strcmp; 0 for texts that differ only in letter case.
    int compare(QStringView a, QStringView b) const;

    // Fills key with a byte that is 0 for the empty text and 1 otherwise, then one weight
    // byte per character that carries one, and returns true when the fast path applies
    // to the text; keys compare with plain byte comparison.
    bool fastKey(QStringView text, std::string& key) const;

    QLocale locale() const { return m_collator.locale(); }

    // The per-character weights behind fastKey, for callers that build keys lazily.
    static constexpr unsigned char Ignorable = 0;
    static constexpr unsigned char NoWeight = 0xFF;
    bool hasFastPath() const { return m_fast; }
    unsigned char weightOf(char16_t c) const
    {
        return c < 128 ? m_ascii[c] : (c == u'\u2022' ? m_bullet : NoWeight);
    }

    // Compares two fast-path texts from the given character positions on, by weights.
    int compareWeightsFrom(QStringView a, qsizetype from, QStringView b, qsizetype bFrom) const;

private:
    QCollator m_collator;
    bool m_fast = false;
    std::array<unsigned char, 128> m_ascii{};
    unsigned char m_bullet = 0;
};

} // namespace kestrova

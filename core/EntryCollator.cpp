#include "core/EntryCollator.h"

#include <algorithm>
#include <vector>

namespace kestrova {

namespace {

constexpr char16_t Bullet = 0x2022;
constexpr unsigned char Ignorable = EntryCollator::Ignorable;
constexpr unsigned char NoWeight = EntryCollator::NoWeight;

} // namespace

QLocale EntryCollator::effectiveLocale(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

EntryCollator::EntryCollator(const QLocale& locale) : m_collator(effectiveLocale(locale))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);

    m_ascii.fill(NoWeight);
    if (m_collator.locale().language() != QLocale::English)
        return;

    // Rank the characters of the fast alphabet with the collator itself. Characters
    // that compare equal to nothing at all carry no weight and are skipped in keys.
    std::vector<char16_t> chars;
    for (char16_t c = 1; c < 128; ++c)
        chars.push_back(c);
    chars.push_back(Bullet);

    // QCollator puts an empty text before any other without asking ICU, so an ignorable
    // character is found next to a letter; keys mark emptiness in their first byte.
    const QString letter = QStringLiteral("a");
    std::vector<char16_t> weighted;
    for (char16_t c : chars) {
        if (m_collator.compare(QString(QChar(c)) + letter, letter) == 0) {
            if (c < 128)
                m_ascii[c] = Ignorable;
        } else {
            weighted.push_back(c);
        }
    }
    std::stable_sort(weighted.begin(), weighted.end(), [this](char16_t a, char16_t b) {
        return m_collator.compare(QStringView(&a, 1), QStringView(&b, 1)) < 0;
    });
    unsigned rank = 0;
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        if (i == 0 ||
            m_collator.compare(QStringView(&weighted[i - 1], 1), QStringView(&weighted[i], 1)) != 0)
            ++rank;
        if (rank >= NoWeight)
            return; // cannot happen for ASCII; keep the slow path if it ever does
        const auto r = static_cast<unsigned char>(rank);
        if (weighted[i] == Bullet)
            m_bullet = r;
        else
            m_ascii[weighted[i]] = r;
    }
    m_fast = m_bullet != 0;
}

const EntryCollator& EntryCollator::forSystem()
{
    static const EntryCollator collator{QLocale()};
    return collator;
}

bool EntryCollator::fastKey(QStringView text, std::string& out) const
{
    out.clear();
    if (!m_fast)
        return false;
    // Everything the loop reads is a local: stores through a char pointer may alias any
    // member, which would make the compiler reload them for every character.
    const std::array<unsigned char, 128> table = m_ascii;
    const unsigned char bullet = m_bullet;
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    const std::size_t start = out.size();
    out.resize(start + 1 + static_cast<std::size_t>(n));
    char* const begin = out.data() + start;
    char* dst = begin;
    *dst++ = n ? 1 : 0; // an empty text sorts before every other, as in QCollator
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        const unsigned char w = c < 128 ? table[c] : (c == Bullet ? bullet : NoWeight);
        if (w == NoWeight) {
            out.resize(start);
            return false;
        }
        *dst = static_cast<char>(w);
        dst += w != Ignorable;
    }
    out.resize(start + static_cast<std::size_t>(dst - begin));
    return true;
}

int EntryCollator::compareWeightsFrom(QStringView a, qsizetype i, QStringView b, qsizetype j) const
{
    for (;;) {
        unsigned char wa = Ignorable, wb = Ignorable;
        while (i < a.size() && (wa = weightOf(a[i].unicode())) == Ignorable)
            ++i;
        while (j < b.size() && (wb = weightOf(b[j].unicode())) == Ignorable)
            ++j;
        const bool endA = i >= a.size(), endB = j >= b.size();
        if (endA || endB)
            return endA && endB ? 0 : (endA ? -1 : 1);
        if (wa != wb)
            return wa < wb ? -1 : 1;
        ++i;
        ++j;
    }
}

int EntryCollator::compare(QStringView a, QStringView b) const
{
    thread_local std::string ka, kb;
    if (fastKey(a, ka) && fastKey(b, kb))
        return ka.compare(kb);
    return m_collator.compare(a, b);
}

} // namespace kestrova

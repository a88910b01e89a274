// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"

#include "Cp1252Table.h"

#include <QList>

#include <array>
#include <iterator>
#include <string_view>

namespace quarvel {

namespace {

// Bytes 0x80 to 0x9F; all other bytes are the Unicode code points of the same value.
constexpr const std::array<char16_t, 32>& HighControls = Cp1252HighControls;

constexpr char Unmappable = '?';

QChar DecodeOne(unsigned char byte) {
    return QChar(byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte));
}

char EncodeOne(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c)
            return static_cast<char>(0x80 + i);
    return Unmappable;
}

// The long vowels as the core writes them, and as a control shows them.
constexpr std::string_view Circumflexed = "\xE2\xEA\xEE\xF4\xFB\xC2\xCA\xCE\xD4\xDB";
constexpr char16_t Macrons[] = {0x0101, 0x0113, 0x012B, 0x014D, 0x016B,
                                0x0100, 0x0112, 0x012A, 0x014C, 0x016A};

// Every byte as a control shows it: the code page's character, a long vowel with its macron.
constexpr std::array<char16_t, 256> ShownTable() {
    std::array<char16_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte);
    for (std::size_t i = 0; i < Circumflexed.size(); ++i)
        table[static_cast<unsigned char>(Circumflexed[i])] = Macrons[i];
    return table;
}

constexpr std::array<char16_t, 256> Shown = ShownTable();

QChar ShowOne(unsigned char byte) {
    return QChar(Shown[byte]);
}

// A character for the core: a macron vowel as its circumflexed byte, a marked letter outside the
// code page as its plain letter, anything else as the code page has it.
char TakeOne(char32_t c) {
    for (std::size_t i = 0; i < std::size(Macrons); ++i)
        if (Macrons[i] == c)
            return Circumflexed[i];
    const char byte = EncodeOne(c);
    if (byte != Unmappable || c > 0xFFFF)
        return byte;
    const QString parts = QChar(static_cast<char16_t>(c)).decomposition();
    if (!parts.isEmpty() && QChar(static_cast<char16_t>(c)).decompositionTag() == QChar::Canonical) {
        const char16_t base = parts[0].unicode();
        if ((base >= u'a' && base <= u'z') || (base >= u'A' && base <= u'Z'))
            return static_cast<char>(base);
    }
    return Unmappable;
}

} // namespace

QString DecodeCp1252(const std::string& bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (unsigned char byte : bytes)
        *out++ = DecodeOne(byte);
    return text;
}

std::string EncodeCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t c : text.toUcs4())
        bytes += EncodeOne(c);
    return bytes;
}

QString FromCore(const std::string& bytes) {
    // One pass: a replace of every line end would move the rest of the text each time, which
    // over millions of lines takes minutes.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* const start = text.data();
    QChar* out = start;
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
            *out++ = QLatin1Char('\n');
            ++i;
            continue;
        }
        *out++ = ShowOne(byte);
    }
    text.truncate(out - start);
    return text;
}

std::string ToCore(const QString& text) {
    // One pass, as FromCore: CR LF, LF and the paragraph separator each become CR LF.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n' || c == QChar::ParagraphSeparator) {
            bytes += "\r\n";
        } else if (c == u'\r' && i + 1 < size &&
                   (text[i + 1] == u'\n' || text[i + 1] == QChar::ParagraphSeparator)) {
            bytes += "\r\n";
            ++i;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            // A character outside the basic plane is one character, not two.
            bytes += Unmappable;
            ++i;
        } else {
            bytes += TakeOne(QChar::isSurrogate(c) ? char32_t(QChar::ReplacementCharacter) : c);
        }
    }
    return bytes;
}

QString FromSystemMessage(const char* message) {
    const QByteArray bytes(message);
    QString text = QString::fromLocal8Bit(bytes);
    // Bytes that are not text in the system's encoding are taken as code page 1252.
    if (text.contains(QChar::ReplacementCharacter))
        text = DecodeCp1252(bytes.toStdString());
    return text;
}

} // namespace quarvel

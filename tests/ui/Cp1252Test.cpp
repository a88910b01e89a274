// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quarvel {
namespace {

// Checks the conversions between Windows-1252 bytes and Qt strings on two levels. DecodeCp1252 and
// EncodeCp1252 map single characters; FromCore and ToCore add to this the macrons of long vowels
// and the change between CR LF and a lone line feed. Bytes survive the way through the code page
// and back, whereas characters that have no byte turn into question marks. Tables fix the single
// cases, and a last test compares the conversions with slower reference versions on every short
// text from a small alphabet.
TEST(Cp1252, EveryByteComesBackUnchanged) {
    for (int value = 0; value < 256; ++value) {
        // Built with a length, so that the zero byte is a real character of the string and not its
        // end.
        const std::string byte(1, static_cast<char>(value));
        const QString decoded = DecodeCp1252(byte);
        ASSERT_EQ(decoded.size(), 1) << "byte " << value;
        EXPECT_EQ(EncodeCp1252(decoded), byte) << "byte " << value;
    }
}

TEST(Cp1252, AllBytesAtOnceDecodeToDistinctCharacters) {
    std::string all;
    for (int value = 0; value < 256; ++value)
        all += static_cast<char>(value);
    const QString decoded = DecodeCp1252(all);
    // Must hold before the comparison of all 32640 pairs below indexes the text.
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(EncodeCp1252(decoded), all);
    for (int i = 0; i < 256; ++i)
        for (int j = i + 1; j < 256; ++j)
            ASSERT_NE(decoded[i], decoded[j]) << "bytes " << i << " and " << j;
}

struct ByteRow {
    const char* name;
    unsigned char byte;
    char16_t character;
};

class Cp1252Bytes : public ::testing::TestWithParam<ByteRow> {};

// The five bytes that the code page leaves undefined, 81, 8D, 8F, 90 and 9D, become the control
// characters of the same number, so that they too come back unchanged.
TEST_P(Cp1252Bytes, DecodeAsWindowsDoes) {
    const ByteRow& row = GetParam();
    const QString decoded = DecodeCp1252(std::string(1, static_cast<char>(row.byte)));
    ASSERT_EQ(decoded.size(), 1);
    EXPECT_EQ(decoded[0].unicode(), row.character);
    EXPECT_EQ(EncodeCp1252(QString(QChar(row.character))), std::string(1, char(row.byte)));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Cp1252Bytes,
    ::testing::Values(ByteRow{"EuroSign", 0x80, u'\u20AC'}, ByteRow{"Undefined81", 0x81, 0x0081},
                      ByteRow{"Undefined8D", 0x8D, 0x008D}, ByteRow{"Undefined8F", 0x8F, 0x008F},
                      ByteRow{"Undefined90", 0x90, 0x0090}, ByteRow{"Undefined9D", 0x9D, 0x009D},
                      ByteRow{"LeftQuote", 0x91, u'\u2018'},
                      ByteRow{"CapitalYDiaeresis", 0x9F, u'\u0178'},
                      ByteRow{"NoBreakSpace", 0xA0, 0x00A0}, ByteRow{"CopyrightSign", 0xA9, 0x00A9},
                      ByteRow{"ACircumflex", 0xE2, 0x00E2}, ByteRow{"YDiaeresis", 0xFF, 0x00FF},
                      ByteRow{"Tilde", 0x7E, u'~'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // The A with a macron is lost here because this is the bare code page; ToCore would write it
    // as the byte C2.
    EXPECT_EQ(EncodeCp1252(QString::fromUtf8("a\u0100b\u4E2D")), "a?b?");
    // A character outside the basic plane is one character, not two.
    EXPECT_EQ(EncodeCp1252(QString::fromUtf8("x\U0001F600y")), "x?y");
    // C1 controls that the code page fills with other characters are not its bytes.
    EXPECT_EQ(EncodeCp1252(QString(QChar(0x0080))), "?");
}

// The files mark a long vowel with a circumflex: byte E2 is shown as an a with a macron, U+0101,
// and written back as E2. Other accented letters keep their code page meaning in both directions.
TEST(Cp1252, LongVowelsAreShownWithMacronsAndComeBackAsTheCoresBytes) {
    struct Row {
        const char* name;
        std::string core;
        QString shown;
    } rows[] = {
        {"the five small vowels", "\xE2\xEA\xEE\xF4\xFB", QString::fromUtf8("\u0101\u0113\u012B\u014D\u016B")},
        {"the five capitals", "\xC2\xCA\xCE\xD4\xDB", QString::fromUtf8("\u0100\u0112\u012A\u014C\u016A")},
        {"a word", "R\xF4ma, am\xE2vit\r\n", QString::fromUtf8("R\u014Dma, am\u0101vit\n")},
        {"other marked vowels as the code page has them", "\xE0\xE4\xE9\xCB\xFF",
         QString::fromUtf8("\u00E0\u00E4\u00E9\u00CB\u00FF")},
        {"the circumflexed y is no long vowel of the files", "\xFD", QString::fromUtf8("\u00FD")},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FromCore(row.core), row.shown) << row.name;
        EXPECT_EQ(ToCore(row.shown), row.core) << row.name;
    }
    EXPECT_EQ(DecodeCp1252("\xE2"), QString::fromUtf8("\u00E2")) << "the code page itself is kept";
}

// Checked one way only, since the mark is lost: a breve on an a leaves a plain a. A combining
// macron counts as a character of its own, so "o" followed by U+0304 gives "o?" and is not joined
// into a long vowel.
TEST(Cp1252, MarkedLettersOutsideTheCodePageComeAsTheirLetter) {
    struct Row {
        const char* name;
        QString shown;
        std::string core;
    } rows[] = {
        {"breves", QString::fromUtf8("\u0103\u0115\u012D\u014F\u016D\u0102"), "aeiouA"},
        {"y with a macron", QString::fromUtf8("\u0233\u0232"), "yY"},
        {"a combining macron is no letter", QString::fromUtf8("Ro\u0304ma"), "Ro?ma"},
        {"a letter of another script", QString::fromUtf8("\u0416\u4E2D"), "??"},
        {"a sign with a decomposition that is no letter", QString::fromUtf8("\u2260"), "?"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ToCore(row.shown), row.core) << row.name;
}

struct LineRow {
    const char* name;
    QString shown;
    std::string core;
};

class CoreLineEnds : public ::testing::TestWithParam<LineRow> {};

TEST_P(CoreLineEnds, BecomeCrLf) {
    EXPECT_EQ(ToCore(GetParam().shown), GetParam().core);
}

// A line feed or paragraph separator gains a carriage return only if none stands before it. Thus
// "a\r" followed by U+2029 and "b" gives "a\r\nb", with one return, while returns that end no line
// pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, CoreLineEnds,
    ::testing::Values(LineRow{"LineFeed", QStringLiteral("a\nb\n"), "a\r\nb\r\n"},
                      LineRow{"ParagraphSeparator", QStringLiteral("a\u2029b"), "a\r\nb"},
                      LineRow{"AlreadyCrLf", QStringLiteral("a\r\nb"), "a\r\nb"},
                      LineRow{"NoLineBreak", QStringLiteral("Gallia"), "Gallia"},
                      LineRow{"LoneCarriageReturn", QStringLiteral("a\rb"), "a\rb"},
                      LineRow{"CarriageReturnBeforeCrLf", QStringLiteral("a\r\r\nb"), "a\r\r\nb"},
                      LineRow{"CarriageReturnBeforeSeparator", QStringLiteral("a\r\u2029b"),
                              "a\r\nb"},
                      LineRow{"TrailingCarriageReturn", QStringLiteral("a\r"), "a\r"},
                      LineRow{"EmptyLines", QStringLiteral("\n\n"), "\r\n\r\n"},
                      LineRow{"LoneSurrogate", QString(QChar(0xD800)) + QLatin1Char('x'), "?x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cp1252, CoreTextShowsCrLfAsOneLineBreak) {
    EXPECT_EQ(FromCore("prima\r\nsecunda\r\n"), QStringLiteral("prima\nsecunda\n"));
    EXPECT_EQ(ToCore(FromCore("prima\r\nsecunda\r\n\xA9")), "prima\r\nsecunda\r\n\xA9");
}

struct CoreRow {
    const char* name;
    std::string core;
    QString shown;
};

class ShownLineEnds : public ::testing::TestWithParam<CoreRow> {};

TEST_P(ShownLineEnds, AreOneLineBreakPerCrLf) {
    EXPECT_EQ(FromCore(GetParam().core), GetParam().shown);
}

// Each CR LF shrinks once and the result is not looked at again: "a\r\r\n" is shown as "a\r\n".
// ToCore leaves that as it is, so such a text does not regain its second return.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownLineEnds,
    ::testing::Values(CoreRow{"CrLf", "a\r\nb\r\n", QStringLiteral("a\nb\n")},
                      CoreRow{"LoneCarriageReturn", "a\rb", QStringLiteral("a\rb")},
                      CoreRow{"LoneLineFeed", "a\nb", QStringLiteral("a\nb")},
                      CoreRow{"CarriageReturnBeforeCrLf", "a\r\r\n", QStringLiteral("a\r\n")},
                      CoreRow{"TrailingCarriageReturn", "a\r", QStringLiteral("a\r")},
                      CoreRow{"Empty", "", QString()},
                      CoreRow{"HighBytesBesideLineEnds", "\x80\r\n\x9F",
                              QStringLiteral("\u20AC\n\u0178")}),
    [](const auto& info) { return std::string(info.param.name); });

// The conversions as plain replaces of line ends, which is what they mean; the program's own
// build the converted text in one pass.
QString ReferenceFromCore(const std::string& bytes) {
    // Knows nothing of macrons, so it can stand for FromCore only on bytes other than the
    // circumflexed vowels.
    return DecodeCp1252(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string ReferenceToCore(QString text) {
    // The order matters. Separators become line feeds first, so that one after a return counts as
    // a line end; then CR LF shrinks to a line feed, without which the last replace would turn
    // "\r\n" into "\r\r\n".
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return EncodeCp1252(text);
}

TEST(Cp1252, OnePassConversionsAgreeWithPlainReplacesOnEveryShortText) {
    // Every text of up to five characters drawn from those that matter at a line end.
    const char16_t pieces[] = {u'a', u'\r', u'\n', 0x2029, 0x20AC, 0xD83D, 0xDE00};
    const char bytes[] = {'a', '\r', '\n', '\x80', '\x9F'};
    // Starts from the empty text, which is itself one of the cases.
    std::vector<std::pair<QString, std::string>> texts = {{QString(), std::string()}};
    for (std::size_t begin = 0, length = 0; length < 5; ++length) {
        // Fixed before the loop, because the list grows while it is read. The texts from begin to
        // end are those of the previous length, each extended by all seven pieces: 1, 7, 49, 343,
        // 2401 and 16807, together 19608.
        const std::size_t end = texts.size();
        // Indexes are used because appending may move the vector's storage and would invalidate
        // iterators.
        for (std::size_t i = begin; i < end; ++i)
            for (std::size_t p = 0; p < std::size(pieces); ++p)
                texts.emplace_back(texts[i].first + QChar(pieces[p]),
                                   texts[i].second + bytes[p % std::size(bytes)]);
        begin = end;
    }
    for (const auto& [shown, core] : texts) {
        ASSERT_EQ(ToCore(shown), ReferenceToCore(shown)) << shown.toStdString();
        ASSERT_EQ(FromCore(core), ReferenceFromCore(core)) << core;
    }
}

} // namespace
} // namespace quarvel

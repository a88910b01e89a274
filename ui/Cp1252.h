// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace quarvel {

// Text crosses between the core and the toolkit here and nowhere else. The core holds code page
// 1252 bytes with CR LF line ends; the toolkit holds Unicode with "\n" line breaks.

// Decodes code page 1252 bytes; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same value, as Windows decodes them.
QString DecodeCp1252(const std::string& bytes);
// Encodes into code page 1252; every character that DecodeCp1252 can produce comes back as its
// byte, and any other character becomes "?".
std::string EncodeCp1252(const QString& text);

// Core text for a control: decoded, CR LF shown as a line break, and the long vowels, which the
// core writes as the code page's circumflexed vowels (â ê î ô û and their capitals), shown with a
// macron (ā ē ī ō ū, Ā Ē Ī Ō Ū) as a student's grammar prints them.
QString FromCore(const std::string& bytes);
// A control's text for the core: line breaks (also the paragraph separators of a text box's
// selection) become CR LF, a vowel with a macron the circumflexed vowel that FromCore shows so,
// any other letter outside the code page that is a plain letter a to z with marks (ă, ŏ, ȳ) that
// letter, then encoded. What FromCore shows comes back as its bytes.
std::string ToCore(const QString& text);

// A message of the system or the core about a file, which may hold folder names and the
// system's reason in the system's own encoding.
QString FromSystemMessage(const char* message);

} // namespace quarvel

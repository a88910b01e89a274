// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteCheck.h"

namespace quarvel::datacheck {

namespace {

// Only the first byte 26 is remembered with its place; a second one just counts among the bytes
// after the first.
constexpr char EndOfText = 26;

bool UndefinedIn1252(unsigned char b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// Builds the two-digit form from the high and low four bits: 0x8D gives Digits[8] and Digits[13],
// so "0x8D". ReportUtf8 cuts off the first two characters, so the "0x" has to stay two long.
std::string Hex(unsigned char b) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    return std::string("0x") + Digits[b >> 4] + Digits[b & 0xF];
}

} // namespace

// Reports the run while line_ still names the line it lies in, so EndLine calls this before
// counting on. Without a run it does nothing, which lets callers use it freely.
void ByteCheck::EndNulRun() {
    if (nulCount_ == 0)
        return;
    findings_.Fault(file_, line_,
                    nulCount_ == 1 ? "NUL byte at column " + std::to_string(nulColumn_)
                                   : std::to_string(nulCount_) + " NUL bytes from column " +
                                         std::to_string(nulColumn_));
    nulCount_ = 0;
}

// A null bare means the line ended in CR LF and needs no tally. The first bare end is noted before
// line_ moves on, so the warning names the line that the terminator closes.
void ByteCheck::EndLine(BareEnds* bare, std::size_t nextLineStart) {
    EndNulRun();
    if (bare != nullptr && bare->count++ == 0)
        bare->first = line_;
    ++line_;
    lineStart_ = nextLineStart;
}

void ByteCheck::Feed(std::string_view block) {
    for (std::size_t k = 0; k < block.size(); ++k) {
        const auto b = static_cast<unsigned char>(block[k]);
        const std::size_t at = offset_ + k;
        // Tested before this byte is looked at, so the byte 26 itself is not counted, only what
        // follows it.
        if (endSeen_)
            ++afterEnd_;
        // A CR can be judged only by the byte after it, which may come in the next block;
        // crPending_ carries the question over.
        if (crPending_) {
            crPending_ = false;
            if (b == '\n') {
                EndLine(nullptr, at + 1);
                continue;
            }
            // The CR stood alone, so the present byte is already the first of the new line and is
            // still examined below. CR CR LF thus gives one bare CR and one proper end.
            EndLine(&bareCr_, at);
        }
        if (b != 0 && nulCount_ != 0)
            EndNulRun();
        // Columns count bytes from 1. This must follow the CR handling, which may just have moved
        // lineStart_.
        const std::size_t column = at - lineStart_ + 1;
        TrackUtf8(b, column);
        if (b == '\r') {
            crPending_ = true;
        } else if (b == '\n') {
            EndLine(&bareLf_, at + 1);
        } else if (b == 0) {
            if (nulCount_++ == 0)
                nulColumn_ = column;
        } else if (UndefinedIn1252(b)) {
            findings_.Fault(file_, line_,
                            "byte " + Hex(b) + " at column " + std::to_string(column) +
                                " is not defined in code page 1252");
        } else if (b == EndOfText && !endSeen_) {
            endSeen_ = true;
            endLine_ = line_;
            endColumn_ = column;
        }
    }
    offset_ += block.size();
}

void ByteCheck::Finish() {
    // A CR as the very last byte has no successor to settle it in Feed, so it is settled here as a
    // bare one.
    if (crPending_)
        EndLine(&bareCr_, offset_);
    EndNulRun();
    // A byte 26 that ends the file hides nothing and is not reported.
    if (afterEnd_ > 0)
        findings_.Fault(file_, endLine_,
                        "byte 26 at column " + std::to_string(endColumn_) +
                            " ends the text for the reader; the " + std::to_string(afterEnd_) +
                            (afterEnd_ == 1 ? " byte after it is" : " bytes after it are") +
                            " never read");
    WarnBareEnds(bareLf_, "LF");
    WarnBareEnds(bareCr_, "CR");
    ReportUtf8();
}

void ByteCheck::TrackUtf8(unsigned char b, std::size_t column) {
    // One broken sequence rules out UTF-8 for the whole file, so nothing after it matters.
    if (notUtf8_)
        return;
    if (utf8Due_ > 0) {
        // A continuation byte has the top bits 10. An E9 followed by the letter t (0x74) fails
        // here, since 0x74 & 0xC0 is 0x40, while C3 A9 passes.
        notUtf8_ = (b & 0xC0) != 0x80;
        utf8Current_ += static_cast<char>(b);
        if (--utf8Due_ == 0 && utf8First_.empty()) {
            utf8First_ = utf8Current_;
            utf8Line_ = line_;
            utf8Column_ = utf8CurrentColumn_;
        }
        return;
    }
    if (b < 0x80)
        return;
    // The lead byte tells how many bytes are due: C3 one, E2 two, F0 three. Zero means that the
    // byte cannot begin a character, such as a stray continuation byte.
    utf8Due_ = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
    notUtf8_ = utf8Due_ == 0;
    utf8Current_.assign(1, static_cast<char>(b));
    utf8CurrentColumn_ = column;
}

void ByteCheck::ReportUtf8() {
    // Silent also when the file stops inside a sequence or holds no byte above 127, as plain ASCII
    // reads the same either way.
    if (notUtf8_ || utf8Due_ > 0 || utf8First_.empty())
        return;
    std::string bytes;
    for (char c : utf8First_)
        bytes += "\\x" + Hex(static_cast<unsigned char>(c)).substr(2);
    findings_.Fault(file_, utf8Line_,
                    "the file is written in UTF-8 (the bytes \"" + bytes + "\" at column " +
                        std::to_string(utf8Column_) +
                        " are one character), not in code page 1252, which the reader reads and "
                        "would show them as two; convert it with: quarvel-import --convert " +
                        file_);
}

void ByteCheck::WarnBareEnds(const BareEnds& ends, const char* kind) {
    if (ends.count == 0)
        return;
    findings_.Warn(file_, ends.first,
                   std::string("line ends with a bare ") + kind +
                       "; the data files end their lines with CR LF (" +
                       std::to_string(ends.count) +
                       (ends.count == 1 ? " line does" : " lines do") + " not)");
}

void CheckBytes(std::string_view file, std::string_view bytes, Findings& findings) {
    ByteCheck check(file, findings);
    check.Feed(bytes);
    check.Finish();
}

} // namespace quarvel::datacheck

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

class QTextDocument;

namespace toolkit {

// A small reader for rich text in the RTF format, for documents such as a help file.
//
// It understands groups, control words and symbols, the escapes \\ \{ \}, \'hh through the
// document's code page (\ansicpgN, windows-1252 when none is given), \uN with its \ucN
// fallback count, the font and colour tables, bold, italic, underline, font size, text colour,
// font, paragraph alignment, \par \line \tab and a few special characters. Destinations it does
// not show ({\*...}, the style sheet, pictures, headers, document info...) are skipped.
//
// Built for files from anywhere: the reader runs in one pass with an explicit group stack, so
// nesting cannot exhaust the call stack; groups nested deeper than kMaxDepth are skipped whole;
// a closing brace without its opening one is ignored; \binN skips at most what is left of the
// input; the font and colour tables keep at most kMaxTableEntries entries; font sizes are held
// between kMinHalfPoints and kMaxHalfPoints. The text it produces is never longer than the input.
namespace Rtf {

constexpr int kMaxDepth = 256;
constexpr int kMaxTableEntries = 1024;
constexpr int kMaxFontNameLength = 64;
constexpr int kMinHalfPoints = 2;    // 1 point
constexpr int kMaxHalfPoints = 288;  // 144 points

// Whether `bytes` is RTF: after optional white space it starts with "{\rtf".
bool IsRtf(QByteArrayView bytes);

// Reads RTF that arrives in pieces (a file read a piece at a time) and stops as soon as the
// document holds `maxCharacters` characters, paragraph ends included, or its outermost group
// has ended: a file of any size costs what is shown of it. The document is emptied when the
// reader is made and is complete when it is finished or destroyed.
class StreamReader {
public:
    StreamReader(QTextDocument& document, qsizetype maxCharacters);
    ~StreamReader();
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    // The next piece of the input. False once the reader wants no more.
    bool Feed(QByteArrayView piece);
    // The input has ended (or what is left of it is not wanted).
    void Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Replaces the content of `document` with the document in `bytes`. Returns false, leaving
// `document` untouched, when `bytes` is not RTF; any RTF, however damaged, is read as far as
// it makes sense.
bool Read(const QByteArray& bytes, QTextDocument& document);

}  // namespace Rtf
}  // namespace toolkit

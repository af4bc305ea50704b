// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/RtfReader.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/files/ShownText.h"

namespace toolkit::Rtf {

namespace {

enum class Dest : std::uint8_t { Text, Skip, FontTable, ColorTable };

// What a group carries; a group starts as a copy of the one around it.
struct GroupState {
    Dest dest = Dest::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;       // font table number; -1: the document's default font
    int color = 0;       // colour table index; 0 is the automatic colour
    int halfPoints = 0;  // 0: the size of the box the text goes into
    int uc = 1;          // fallback characters after \uN
    Qt::Alignment align = Qt::AlignLeft;
};

// The character properties a run of text shares.
struct RunKey {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;
    int color = 0;
    int halfPoints = 0;
    bool operator==(const RunKey&) const = default;
};

enum class Word : std::uint8_t {
    FontTable,
    ColorTable,
    SkipDestination,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Plain,
    Font,
    DefaultFont,
    FontSize,
    Color,
    Red,
    Green,
    Blue,
    Par,
    Line,
    Tab,
    Pard,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    Unicode,
    UnicodeSkip,
    Bin,
    AnsiCodePage,
    Ansi,
    Mac,
    Pc,
    Pca,
    EmDash,
    EnDash,
    Bullet,
    LQuote,
    RQuote,
    LDblQuote,
    RDblQuote,
    EmSpace,
    EnSpace,
};

const std::unordered_map<std::string_view, Word>& Words() {
    static const std::unordered_map<std::string_view, Word> words = [] {
        std::unordered_map<std::string_view, Word> w = {
            {"fonttbl", Word::FontTable},
            {"colortbl", Word::ColorTable},
            {"b", Word::Bold},
            {"i", Word::Italic},
            {"ul", Word::Underline},
            {"uld", Word::Underline},
            {"uldb", Word::Underline},
            {"ulw", Word::Underline},
            {"ulth", Word::Underline},
            {"uldash", Word::Underline},
            {"ulwave", Word::Underline},
            {"ulnone", Word::UnderlineNone},
            {"plain", Word::Plain},
            {"f", Word::Font},
            {"deff", Word::DefaultFont},
            {"fs", Word::FontSize},
            {"cf", Word::Color},
            {"red", Word::Red},
            {"green", Word::Green},
            {"blue", Word::Blue},
            {"par", Word::Par},
            {"sect", Word::Par},
            {"page", Word::Par},
            {"row", Word::Par},
            {"line", Word::Line},
            {"tab", Word::Tab},
            {"cell", Word::Tab},
            {"pard", Word::Pard},
            {"ql", Word::AlignLeft},
            {"qr", Word::AlignRight},
            {"qc", Word::AlignCenter},
            {"qj", Word::AlignJustify},
            {"u", Word::Unicode},
            {"uc", Word::UnicodeSkip},
            {"bin", Word::Bin},
            {"ansicpg", Word::AnsiCodePage},
            {"ansi", Word::Ansi},
            {"mac", Word::Mac},
            {"pc", Word::Pc},
            {"pca", Word::Pca},
            {"emdash", Word::EmDash},
            {"endash", Word::EnDash},
            {"bullet", Word::Bullet},
            {"lquote", Word::LQuote},
            {"rquote", Word::RQuote},
            {"ldblquote", Word::LDblQuote},
            {"rdblquote", Word::RDblQuote},
            {"emspace", Word::EmSpace},
            {"enspace", Word::EnSpace},
        };
        // Destinations whose content is not part of the text shown.
        for (std::string_view d : {"stylesheet",
                                   "info",
                                   "pict",
                                   "shppict",
                                   "nonshppict",
                                   "object",
                                   "objdata",
                                   "header",
                                   "headerl",
                                   "headerr",
                                   "headerf",
                                   "footer",
                                   "footerl",
                                   "footerr",
                                   "footerf",
                                   "footnote",
                                   "annotation",
                                   "atnid",
                                   "atnauthor",
                                   "fldinst",
                                   "comment",
                                   "themedata",
                                   "colorschememapping",
                                   "datastore",
                                   "latentstyles",
                                   "listtable",
                                   "listoverridetable",
                                   "rsidtbl",
                                   "generator",
                                   "xmlnstbl",
                                   "filetbl",
                                   "revtbl",
                                   "pntext",
                                   "pntxta",
                                   "pntxtb",
                                   "template",
                                   "docvar",
                                   "userprops",
                                   "xe",
                                   "tc",
                                   "txe",
                                   "bkmkstart",
                                   "bkmkend",
                                   "listtext",
                                   "mmathPr",
                                   "pgdsctbl"}) {
            w.emplace(d, Word::SkipDestination);
        }
        return w;
    }();
    return words;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Replaces surrogate halves that are not part of a pair.
void RepairSurrogates(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
}

class Reader {
public:
    Reader(QTextDocument& document, qsizetype maxCharacters)
        : cursor_(&document), maxCharacters_(maxCharacters) {}

    bool Finished() const { return finished_; }

    // Reads what `piece` adds to the input. Unless it is the last, a token that may run on
    // into the next piece (a control word, an escape) waits for it: the bytes from it on are
    // kept, at most a few dozen.
    void Feed(QByteArrayView piece, bool last) {
        if (finished_) return;
        buffer_.append(piece.data(), piece.size());
        p_ = buffer_.constData();
        end_ = p_ + buffer_.size();
        last_ = last;
        Run();
        buffer_.remove(0, p_ - buffer_.constData());
        p_ = end_ = nullptr;
        // The end of the input, or of what is wanted of it: the last run goes in.
        if ((last || finished_) && !flushed_) {
            finished_ = flushed_ = true;
            if (!stack_.empty()) {
                Flush();
                ApplyAlignment();
            }
        }
    }

private:
    // The longest token whose end must be in the buffer before it is read: a control word
    // of 32 letters, a sign, a parameter of 12 digits and its delimiter, with room to spare.
    // A longer word or parameter is read on across pieces (Resume).
    static constexpr qsizetype kLookahead = 64;

    bool Waiting() const { return !last_ && end_ - p_ < kLookahead; }

    void Run() {
        if (!started_) {
            while (p_ < end_ && IsSpace(*p_)) ++p_;
            if (p_ == end_ && !last_) return;
            started_ = true;
        }
        if (!Resume()) return;
        while (p_ < end_ && !finished_ && !Waiting()) {
            const char c = *p_++;
            switch (c) {
                case '{':
                    OpenGroup();
                    break;
                case '}':
                    CloseGroup();
                    break;
                case '\\':
                    Control();
                    break;
                case '\r':
                case '\n':
                    break;
                case '\t':
                    if (!TakeFallback()) Emit(u'\t');
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) break;
                    if (TakeFallback()) break;
                    EmitByte(static_cast<unsigned char>(c));
                    break;
            }
        }
    }

    // Goes on with a token that the last piece ended in the middle of: the rest of a word
    // too long to be known, the rest of a parameter, the rest of \bin's data. False while
    // the token goes on past this piece too.
    bool Resume() {
        if (binLeft_ > 0) {
            const std::int64_t n = std::min<std::int64_t>(binLeft_, end_ - p_);
            p_ += n;
            binLeft_ -= n;
            if (binLeft_ > 0) return false;
        }
        if (resume_ == Pending::None) return true;
        if (resume_ == Pending::Letters) {
            while (p_ < end_ && IsLetter(*p_)) ++p_;
            // A sign is a parameter's only with a digit after it: both must be in the buffer.
            if (end_ - p_ < 2 && !last_) return false;
            // What follows the letters is read as the parameter of a word no one knows.
            pendingKnown_ = false;
            pendingValue_ = 0;
            pendingHasParam_ = false;
            pendingNegative_ = p_ + 1 < end_ && *p_ == '-' && IsDigit(p_[1]);
            if (pendingNegative_) ++p_;
            resume_ = Pending::Digits;
        }
        while (p_ < end_ && IsDigit(*p_)) {
            pendingHasParam_ = true;
            if (pendingValue_ < 100'000'000'000LL) pendingValue_ = pendingValue_ * 10 + (*p_ - '0');
            ++p_;
        }
        if (p_ == end_ && !last_) return false;
        resume_ = Pending::None;
        if (p_ < end_ && *p_ == ' ') ++p_;
        if (!pendingKnown_) {
            TakeFallback();
        } else {
            Dispatch(pendingWord_, pendingHasParam_,
                     pendingNegative_ ? -pendingValue_ : pendingValue_);
        }
        return true;
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    GroupState& State() { return stack_.back(); }
    bool Skipping() const {
        return deepGroups_ > 0 || stack_.empty() || stack_.back().dest == Dest::Skip;
    }

    void OpenGroup() {
        pendingFallback_ = 0;
        if (deepGroups_ > 0 || stack_.size() >= static_cast<size_t>(kMaxDepth)) {
            ++deepGroups_;  // skipped whole, with everything inside it
            return;
        }
        if (stack_.empty()) {
            stack_.emplace_back();
        } else {
            stack_.push_back(stack_.back());
        }
    }

    void CloseGroup() {
        pendingFallback_ = 0;
        if (deepGroups_ > 0) {
            --deepGroups_;
            return;
        }
        if (stack_.empty()) return;
        if (stack_.back().dest == Dest::FontTable) CommitFont();
        if (stack_.size() == 1) {
            Flush();
            ApplyAlignment();
        }
        stack_.pop_back();
        // The document ends with its outermost group; what follows is not part of it.
        if (stack_.empty()) finished_ = true;
    }

    // Whether the next character is one of the fallback characters after \uN, to be dropped.
    bool TakeFallback() {
        if (pendingFallback_ <= 0) return false;
        --pendingFallback_;
        return true;
    }

    void Control() {
        if (p_ >= end_) return;
        const char c = *p_;
        if (IsLetter(c)) {
            ControlWord();
            return;
        }
        ++p_;
        switch (c) {
            case '\\':
            case '{':
            case '}':
                if (!TakeFallback()) EmitByte(static_cast<unsigned char>(c));
                return;
            case '\'': {
                if (end_ - p_ < 2) {
                    p_ = end_;  // a truncated escape ends the input
                    return;
                }
                const int hi = HexValue(p_[0]);
                const int lo = HexValue(p_[1]);
                if (hi < 0 || lo < 0) return;  // not an escape; read on after the quote
                p_ += 2;
                if (!TakeFallback()) EmitByte(static_cast<unsigned char>(hi * 16 + lo));
                return;
            }
            case '*':
                if (!stack_.empty() && deepGroups_ == 0) State().dest = Dest::Skip;
                return;
            case '~':
                if (!TakeFallback()) Emit(u'\u00A0');
                return;
            case '_':
                if (!TakeFallback()) Emit(u'\u2011');
                return;
            case '\r':
            case '\n':
                if (!TakeFallback()) Paragraph();
                return;
            default:
                TakeFallback();  // \- \| \: and unknown symbols show nothing
                return;
        }
    }

    void ControlWord() {
        const char* start = p_;
        while (p_ < end_ && IsLetter(*p_)) ++p_;
        if (end_ - p_ < 2 && !last_) {
            // Letters up to the end of the piece, or up to a sign whose digit may be in the
            // next: longer than any word (the piece held the lookahead), read on in the next.
            resume_ = Pending::Letters;
            return;
        }
        // Control words have at most 32 letters; a longer one is no word this reader knows.
        const std::string_view name(start,
                                    static_cast<size_t>(std::min<ptrdiff_t>(p_ - start, 33)));
        const auto& words = Words();
        const auto it = words.find(name);
        pendingKnown_ = it != words.end();
        if (pendingKnown_) pendingWord_ = it->second;

        pendingHasParam_ = false;
        pendingValue_ = 0;
        pendingNegative_ = p_ + 1 < end_ && *p_ == '-' && IsDigit(p_[1]);
        if (pendingNegative_) ++p_;
        resume_ = Pending::Digits;
        Resume();
    }

    void Dispatch(Word word, bool hasParam, std::int64_t value) {
        const int param = static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
        if (word == Word::Bin) {
            // Binary data: exactly N bytes, never past the end of the input.
            binLeft_ = std::max<std::int64_t>(hasParam ? value : 0, 0);
            const std::int64_t n = std::min<std::int64_t>(binLeft_, end_ - p_);
            p_ += n;
            binLeft_ -= n;
            TakeFallback();
            return;
        }
        if (Skipping()) return;
        if (TakeFallback()) return;
        Apply(word, hasParam, param);
    }

    void Apply(Word word, bool hasParam, int param) {
        GroupState& s = State();
        const bool on = !hasParam || param != 0;
        switch (word) {
            case Word::FontTable:
                s.dest = Dest::FontTable;
                fontEntry_ = -1;
                fontName_.clear();
                break;
            case Word::ColorTable:
                s.dest = Dest::ColorTable;
                ResetColor();
                break;
            case Word::SkipDestination:
                s.dest = Dest::Skip;
                break;
            case Word::Bold:
                s.bold = on;
                break;
            case Word::Italic:
                s.italic = on;
                break;
            case Word::Underline:
                s.underline = on;
                break;
            case Word::UnderlineNone:
                s.underline = false;
                break;
            case Word::Plain:
                s.bold = s.italic = s.underline = false;
                s.font = -1;
                s.color = 0;
                s.halfPoints = 0;
                break;
            case Word::Font:
                if (s.dest == Dest::FontTable) {
                    CommitFont();
                    fontEntry_ = std::max(param, 0);
                } else {
                    s.font = std::max(param, 0);
                }
                break;
            case Word::DefaultFont:
                defaultFont_ = std::max(param, 0);
                break;
            case Word::FontSize:
                s.halfPoints = hasParam ? std::clamp(param, kMinHalfPoints, kMaxHalfPoints) : 24;
                break;
            case Word::Color:
                s.color = std::max(param, 0);
                break;
            case Word::Red:
                red_ = std::clamp(param, 0, 255);
                colorGiven_ = true;
                break;
            case Word::Green:
                green_ = std::clamp(param, 0, 255);
                colorGiven_ = true;
                break;
            case Word::Blue:
                blue_ = std::clamp(param, 0, 255);
                colorGiven_ = true;
                break;
            case Word::Par:
                Paragraph();
                break;
            case Word::Line:
                Emit(QChar::LineSeparator);
                break;
            case Word::Tab:
                Emit(u'\t');
                break;
            case Word::Pard:
                s.align = Qt::AlignLeft;
                break;
            case Word::AlignLeft:
                s.align = Qt::AlignLeft;
                break;
            case Word::AlignRight:
                s.align = Qt::AlignRight;
                break;
            case Word::AlignCenter:
                s.align = Qt::AlignHCenter;
                break;
            case Word::AlignJustify:
                s.align = Qt::AlignJustify;
                break;
            case Word::Unicode: {
                // A signed 16-bit value; negative numbers stand for the upper half.
                if (hasParam && param >= -32768 && param <= 65535) {
                    Emit(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)));
                }
                pendingFallback_ = s.uc;
                break;
            }
            case Word::UnicodeSkip:
                s.uc = std::clamp(hasParam ? param : 1, 0, 64);
                break;
            // A document has one code page: its \ansicpg, else its character set. The first
            // of each counts, so no run of such words makes the reader build decoder after
            // decoder.
            case Word::AnsiCodePage:
                if (!codePageGiven_) SetCodePage(param);
                codePageGiven_ = true;
                break;
            case Word::Ansi:
            case Word::Mac:
            case Word::Pc:
            case Word::Pca:
                if (!codePageGiven_ && !charsetGiven_) {
                    SetCodePage(word == Word::Ansi  ? 1252
                                : word == Word::Mac ? 10000
                                : word == Word::Pc  ? 437
                                                    : 850);
                }
                charsetGiven_ = true;
                break;
            case Word::EmDash:
                Emit(u'\u2014');
                break;
            case Word::EnDash:
                Emit(u'\u2013');
                break;
            case Word::Bullet:
                Emit(u'\u2022');
                break;
            case Word::LQuote:
                Emit(u'\u2018');
                break;
            case Word::RQuote:
                Emit(u'\u2019');
                break;
            case Word::LDblQuote:
                Emit(u'\u201C');
                break;
            case Word::RDblQuote:
                Emit(u'\u201D');
                break;
            case Word::EmSpace:
                Emit(u'\u2003');
                break;
            case Word::EnSpace:
                Emit(u'\u2002');
                break;
            case Word::Bin:
                break;
        }
    }

    void SetCodePage(int page) {
        decoder_.reset();
        if (page == 1252 || page <= 0) return;
        if (page == 65001) {
            decoder_.emplace(QStringDecoder::Utf8);
            return;
        }
        for (const char* pattern : {"windows-%1", "cp%1", "ibm-%1", "x-mac-%1"}) {
            QStringDecoder decoder(QString::fromLatin1(pattern).arg(page).toLatin1().constData());
            if (decoder.isValid()) {
                decoder_.emplace(std::move(decoder));
                return;
            }
        }
        // A code page this system does not know: windows-1252 is the likeliest guess.
    }

    // One byte of text in the document's code page.
    void EmitByte(unsigned char byte) {
        if (Skipping()) return;
        if (byte < 0x80) {
            EmitChar(QChar(char16_t(byte)));
            return;
        }
        if (decoder_) {
            const char b = static_cast<char>(byte);
            const QString decoded = (*decoder_)(QByteArrayView(&b, 1));
            for (QChar c : decoded) EmitChar(c);
            return;
        }
        EmitChar(ShownText::FromWindows1252(byte));
    }

    void Emit(QChar c) {
        if (Skipping()) return;
        EmitChar(c);
    }

    void EmitChar(QChar c) {
        GroupState& s = State();
        switch (s.dest) {
            case Dest::Text: {
                const RunKey key{s.bold, s.italic, s.underline, s.font, s.color, s.halfPoints};
                if (!(key == runKey_)) {
                    Flush();
                    runKey_ = key;
                }
                run_.append(c);
                if (++shown_ >= maxCharacters_) finished_ = true;
                break;
            }
            case Dest::FontTable:
                if (c == u';') {
                    CommitFont();
                } else if (fontName_.size() < kMaxFontNameLength) {
                    fontName_.append(c);
                }
                break;
            case Dest::ColorTable:
                if (c == u';') CommitColor();
                break;
            case Dest::Skip:
                break;
        }
    }

    void CommitFont() {
        const QString name = fontName_.trimmed();
        fontName_.clear();
        if (fontEntry_ < 0 || name.isEmpty()) return;
        if (fonts_.size() < kMaxTableEntries || fonts_.contains(fontEntry_)) {
            fonts_.insert(fontEntry_, name);
        }
        fontEntry_ = -1;
    }

    void CommitColor() {
        if (colors_.size() < static_cast<size_t>(kMaxTableEntries)) {
            colors_.push_back(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
        }
        ResetColor();
    }

    void ResetColor() {
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
    }

    QTextCharFormat FormatOf(const RunKey& key) const {
        QTextCharFormat format;
        format.setFontWeight(key.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(key.italic);
        format.setFontUnderline(key.underline);
        if (key.halfPoints > 0) format.setFontPointSize(key.halfPoints / 2.0);
        if (key.color >= 0 && static_cast<size_t>(key.color) < colors_.size() &&
            colors_[static_cast<size_t>(key.color)].isValid()) {
            format.setForeground(colors_[static_cast<size_t>(key.color)]);
        }
        const int font = key.font >= 0 ? key.font : defaultFont_;
        const auto it = fonts_.constFind(font);
        if (font >= 0 && it != fonts_.constEnd()) format.setFontFamilies({*it});
        return format;
    }

    void Flush() {
        if (run_.isEmpty()) return;
        RepairSurrogates(run_);
        cursor_.insertText(run_, FormatOf(runKey_));
        run_.clear();
    }

    void ApplyAlignment() {
        if (stack_.empty()) return;
        QTextBlockFormat format = cursor_.blockFormat();
        format.setAlignment(State().align);
        cursor_.setBlockFormat(format);
    }

    void Paragraph() {
        if (Skipping() || State().dest != Dest::Text) return;
        Flush();
        ApplyAlignment();
        cursor_.insertBlock();
        if (++shown_ >= maxCharacters_) finished_ = true;
    }

    const char* p_ = nullptr;
    const char* end_ = nullptr;
    QByteArray buffer_;  // what the pieces gave and the reader has not read yet
    bool last_ = false;
    bool started_ = false;
    bool flushed_ = false;
    enum class Pending : std::uint8_t { None, Letters, Digits };
    Pending resume_ = Pending::None;
    bool pendingKnown_ = false;  // the control word being read is one this reader knows
    Word pendingWord_ = Word::Par;
    bool pendingHasParam_ = false;
    bool pendingNegative_ = false;
    std::int64_t pendingValue_ = 0;
    std::int64_t binLeft_ = 0;  // bytes of \bin data still to skip

    QTextCursor cursor_;
    qsizetype maxCharacters_;
    qsizetype shown_ = 0;  // characters given to the document, paragraph ends included
    std::vector<GroupState> stack_;
    std::int64_t deepGroups_ = 0;  // groups opened beyond kMaxDepth and not yet closed
    bool finished_ = false;
    int pendingFallback_ = 0;

    QString run_;
    RunKey runKey_;

    std::optional<QStringDecoder> decoder_;  // empty: windows-1252
    bool codePageGiven_ = false;
    bool charsetGiven_ = false;

    QHash<int, QString> fonts_;
    int fontEntry_ = -1;
    QString fontName_;
    int defaultFont_ = -1;

    std::vector<QColor> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorGiven_ = false;
};

}  // namespace

bool IsRtf(QByteArrayView bytes) {
    qsizetype i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) {
        ++i;
    }
    return bytes.sliced(i).startsWith("{\\rtf");
}

struct StreamReader::State {
    QTextDocument& document;
    bool undo;
    QTextCursor block;
    Reader reader;
    State(QTextDocument& d, bool wasUndo, qsizetype maxCharacters)
        : document(d), undo(wasUndo), block(&d), reader(d, maxCharacters) {}
};

StreamReader::StreamReader(QTextDocument& document, qsizetype maxCharacters) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    state_ = std::make_unique<State>(document, undo, maxCharacters);
    // One edit block for the whole file: the document lays itself out once at the end
    // instead of after every run of text.
    state_->block.beginEditBlock();
}

StreamReader::~StreamReader() {
    Finish();
}

bool StreamReader::Feed(QByteArrayView piece) {
    if (!state_) return false;
    state_->reader.Feed(piece, false);
    if (state_->reader.Finished()) Finish();
    return state_ != nullptr;
}

void StreamReader::Finish() {
    if (!state_) return;
    state_->reader.Feed({}, true);
    state_->block.endEditBlock();
    state_->document.setUndoRedoEnabled(state_->undo);
    state_.reset();
}

bool Read(const QByteArray& bytes, QTextDocument& document) {
    if (!IsRtf(bytes)) return false;
    StreamReader reader(document, std::numeric_limits<qsizetype>::max());
    reader.Feed(bytes);
    return true;
}

}  // namespace toolkit::Rtf

// "Bhasha" font bytes -> Unicode: a state machine that reads one syllable at a time.
#include "codecs/bhasha.h"
#include "codecs/bhasha_tables.h"
#include "codecs/cp1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace ori9 {

namespace {

using namespace bhasha;

// The signs or the marks of one syllable, in byte order, kept as the UTF-8 they will be
// written as (three bytes each), so that writing them is one fixed-size copy. Real syllables
// have one or two; any beyond the room go to a string the decoder keeps, which only garbled
// bytes ever need.
class CodeRun {
  public:
    explicit CodeRun(std::string& overflow) : m_overflow(overflow) {}

    std::size_t Bytes() const { return m_bytes; }
    bool Empty() const { return m_bytes == 0; }
    BlockCode Front() const {
        return static_cast<BlockCode>(((m_room[1] & 0x03) << 6) | (m_room[2] & 0x3F));
    }

    void Add(BlockCode code) {
        if (m_bytes < kRoom) {
            WriteBlockCode(m_room.data() + m_bytes, code);
        } else {
            char utf8[3];
            WriteBlockCode(utf8, code);
            m_overflow.append(utf8, 3);
        }
        m_bytes += 3;
    }
    void ReplaceLast(BlockCode code) {
        WriteBlockCode(m_bytes <= kRoom ? m_room.data() + m_bytes - 3
                                        : m_overflow.data() + m_overflow.size() - 3,
                       code);
    }
    // Writes the codes from the `first` on to `out`, which has room for 3 * size() + kRoom
    // bytes, and returns how many bytes that took.
    std::size_t WriteFrom(std::size_t first, char* out) const {
        if (m_bytes <= kRoom && first == 0) {
            std::memcpy(out, m_room.data(), kRoom);
            return m_bytes;
        }
        const std::size_t skip = 3 * first;
        const std::size_t inRoom = std::min(m_bytes, kRoom);
        std::size_t written = 0;
        if (skip < inRoom) {
            std::memcpy(out, m_room.data() + skip, inRoom - skip);
            written = inRoom - skip;
        }
        if (m_bytes > kRoom) {
            const std::size_t overflowSkip = skip > kRoom ? skip - kRoom : 0;
            std::memcpy(out + written, m_overflow.data() + overflowSkip,
                        m_overflow.size() - overflowSkip);
            written += m_overflow.size() - overflowSkip;
        }
        return written;
    }
    void Clear() {
        if (m_bytes > kRoom) {
            m_overflow.clear();
        }
        m_bytes = 0;
    }

    static constexpr std::size_t kRoom = 24; // bytes: eight codes

  private:
    std::array<char, kRoom> m_room{};
    std::size_t m_bytes = 0;
    std::string& m_overflow;
};

// What the decoder is in the middle of, between two bytes.
enum class State : unsigned char {
    Nothing,       // no syllable open
    WaitingI,      // no syllable open, and a ि waits for its cluster
    Vowel,         // an independent vowel
    Consonant,     // a consonant syllable
    HalfConsonant, // a consonant syllable whose last consonant is still a bare half form
};
constexpr std::size_t kStates = 5;

// What a byte does in each state; see Decoder::Run.
enum class Step : unsigned char {
    // with a syllable open
    Conjunct,     // a letter after a half form: the conjunct goes on
    Stem,         // the stem after a half form: completes it, or is ा when signs came first
    AddSign,      // a vowel sign (the stem is ा)
    CompleteHalf, // a vowel sign on a bare half form
    AddMark,
    AddNukta,
    MakeHalf, // the virama
    AddRakar,
    AddReph,
    EndSyllable,  // anything else: the open syllable is written, and the byte read again
    EndThenStart, // the same, for the two commonest bytes after a syllable: a letter,
    EndThenCopy,  // and punctuation or a space, taken at once
    // with nothing open
    StartConsonant,
    DangleI, // anything but a letter after a waiting ि: the ि is written on a dotted circle
    WaitForI,
    StartVowel,
    CopyPunctuation,
    CopyUnassigned,
    StrayReph,
    Stray, // a sign, mark, nukta, virama or rakar with no letter
};

constexpr Step StepFor(State state, Glyph glyph) {
    const bool letter = glyph == Glyph::HalfConsonant || glyph == Glyph::FullConsonant ||
                        glyph == Glyph::ConsonantAndSign;
    switch (state) {
    case State::Nothing:
        switch (glyph) {
        case Glyph::PreBaseI:
            return Step::WaitForI;
        case Glyph::IndependentVowel:
            return Step::StartVowel;
        case Glyph::Punctuation:
            return Step::CopyPunctuation;
        case Glyph::Unassigned:
            return Step::CopyUnassigned;
        case Glyph::Reph:
            return Step::StrayReph;
        default:
            return letter ? Step::StartConsonant : Step::Stray;
        }
    case State::WaitingI:
        return letter ? Step::StartConsonant : Step::DangleI;
    case State::Vowel:
        switch (glyph) {
        case Glyph::Stem:
        case Glyph::VowelSign:
            return Step::AddSign;
        case Glyph::Mark:
            return Step::AddMark;
        case Glyph::Punctuation:
            return Step::EndThenCopy;
        default:
            return letter ? Step::EndThenStart : Step::EndSyllable;
        }
    case State::Consonant:
    case State::HalfConsonant:
        break;
    }
    const bool half = state == State::HalfConsonant;
    switch (glyph) {
    case Glyph::Stem:
        return half ? Step::Stem : Step::AddSign;
    case Glyph::VowelSign:
        return half ? Step::CompleteHalf : Step::AddSign;
    case Glyph::Mark:
        return Step::AddMark;
    case Glyph::Nukta:
        return Step::AddNukta;
    case Glyph::Virama:
        return Step::MakeHalf;
    case Glyph::Rakar:
        return Step::AddRakar;
    case Glyph::Reph:
        return Step::AddReph;
    case Glyph::Punctuation:
        return Step::EndThenCopy;
    default:
        if (letter) {
            return half ? Step::Conjunct : Step::EndThenStart;
        }
        return Step::EndSyllable;
    }
}

// The step of every byte in every state: reading a byte is one look-up and one jump.
constexpr std::array<std::array<Step, 256>, kStates> MakeSteps() {
    std::array<std::array<Step, 256>, kStates> steps{};
    for (std::size_t state = 0; state < kStates; ++state) {
        for (std::size_t byte = 0; byte < 256; ++byte) {
            steps[state][byte] = StepFor(static_cast<State>(state), kByteReadings[byte].glyph);
        }
    }
    return steps;
}
constexpr std::array<std::array<Step, 256>, kStates> kSteps = MakeSteps();

// A step writes at most 12 bytes at once (a virama and a half ligature); 32 more let a letter's
// copy always move 12. Ending a syllable makes its own room, as its signs and marks can be any
// number.
constexpr std::size_t kRoomPerStep = 12 + 32;

// Where the loop stands: the bytes read, and the output written through a plain pointer. One
// local object that no call outside the loop sees, so the compiler keeps it in registers.
struct Cursor {
    const char* in = nullptr;
    std::size_t length = 0;
    std::size_t pos = 0;
    char* out = nullptr;
    std::size_t size = 0;
    std::size_t roomEnd = 0; // out[size, roomEnd) may be written
};

// The syllable open between two bytes. A consonant syllable's letters are already written
// (from `clusterAt` on); its signs and marks wait here until it ends.
struct Syllable {
    Syllable(std::string& spilledSigns, std::string& spilledMarks)
        : signs(spilledSigns), marks(spilledMarks) {}

    State state = State::Nothing;
    std::size_t clusterAt = 0; // where the consonant syllable's letters begin in the output
    bool preI = false;         // a ि was typed in front of it
    bool reph = false;
    BlockCode vowel = 0;       // the independent vowel syllable's vowel
    bool lastSignIsAa = false; // the last sign is a ा that no fold has taken yet
    CodeRun signs;
    CodeRun marks;
};

// Reads the bytes left to right, one syllable at a time, and writes UTF-8 in NFC as it goes, so
// any input decodes in linear time. A consonant syllable's letters go straight to the output;
// its signs and marks wait until the syllable ends, because a later byte can still add a letter
// (a conjunct), a nukta or a reph (र् in front of the cluster, moved in once at the end).
// Lives only for one call, so the codec keeps no state between calls. Warnings are written only
// when the caller gave somewhere to put them.
//
// The loop's steps are small functions on its Cursor and Syllable, always inlined so that the
// loop's state stays in registers; everything rare (stray signs, unassigned bytes, warnings,
// growing the output) is a separate function that takes and returns plain values, so that it
// does not drag the loop's state into memory.
class Decoder {
  public:
    Decoder(std::string_view bytes, std::vector<std::string>* warnings)
        : m_bytes(bytes), m_warnings(warnings) {}

    std::string Run() {
        Cursor c{m_bytes.data(), m_bytes.size()};
        c.out = Grow(3 * c.length + kRoomPerStep);
        c.roomEnd = m_text.size();
        Syllable syllable(m_spilledSigns, m_spilledMarks);

        while (c.pos < c.length) {
            MakeRoom(c, kRoomPerStep);
            const auto byte = static_cast<unsigned char>(c.in[c.pos]);
            const ByteReading& reading = kByteReadings[byte];
            switch (kSteps[static_cast<std::size_t>(syllable.state)][byte]) {
            case Step::Conjunct:
                AddConjunct(c, syllable, reading);
                break;
            case Step::Stem:
                AddStem(syllable);
                ++c.pos;
                break;
            case Step::CompleteHalf:
                syllable.state = State::Consonant;
                AddSign(syllable, reading.code);
                ++c.pos;
                break;
            case Step::AddSign:
                AddSign(syllable, reading.code);
                ++c.pos;
                break;
            case Step::AddMark:
                syllable.marks.Add(reading.code);
                ++c.pos;
                break;
            case Step::AddNukta:
                AddNukta(c);
                ++c.pos;
                break;
            case Step::MakeHalf:
                syllable.state = State::HalfConsonant;
                ++c.pos;
                break;
            case Step::AddRakar:
                AddRakar(c);
                ++c.pos;
                break;
            case Step::AddReph:
                syllable.reph = true; // moved in front of the cluster when the syllable ends
                ++c.pos;
                break;
            case Step::EndSyllable:
                EndSyllable(c, syllable); // and read the byte again with nothing open
                break;
            case Step::EndThenStart:
                EndSyllable(c, syllable);
                [[fallthrough]];
            case Step::StartConsonant:
                StartConsonant(c, syllable, reading);
                break;
            case Step::DangleI:
                c.size = DanglingI(c.out, c.size);
                syllable.state = State::Nothing; // and read the byte again
                break;
            case Step::WaitForI:
                syllable.state = State::WaitingI;
                m_pendingIAt = c.pos++;
                break;
            case Step::StartVowel:
                syllable.state = State::Vowel;
                syllable.vowel = reading.code;
                c.pos += ReadLongVowel(c.pos, syllable.vowel);
                break;
            case Step::EndThenCopy:
                EndSyllable(c, syllable);
                [[fallthrough]];
            case Step::CopyPunctuation:
                CopyText(c, reading);
                ++c.pos;
                break;
            case Step::CopyUnassigned:
                c.size = CopyUnassigned(c.out, c.size, c.pos);
                ++c.pos;
                break;
            case Step::StrayReph:
                c.size = Put(c.out, c.size, U'-');
                Warn(c.pos++, {"reph '-' has no letter before it; shown as '-'"});
                break;
            case Step::Stray:
                c.size = Stray(c.out, c.size, c.pos, reading);
                ++c.pos;
                break;
            }
        }
        // The text may end in the middle of a syllable, or with a ि still waiting.
        if (syllable.state == State::WaitingI) {
            c.size = DanglingI(c.out, c.size);
        } else if (syllable.state != State::Nothing) {
            EndSyllable(c, syllable);
        }
        m_text.resize(c.size);
        return std::move(m_text);
    }

  private:
    // Makes sure `needed` bytes can be written at the cursor.
    [[gnu::always_inline]] void MakeRoom(Cursor& c, std::size_t needed) {
        if (c.roomEnd - c.size < needed) {
            c.out = Grow(c.size + needed);
            c.roomEnd = m_text.size();
        }
    }

    // Makes the output at least `size` bytes long (at least twice as long as it was, so that
    // growing stays linear) and returns where it now is.
    char* Grow(std::size_t size) {
        m_text.resize(std::max(size, 2 * m_text.size()));
        return m_text.data();
    }

    // Copies the byte's letters or punctuation. The copy always moves the whole 12 bytes, which
    // is cheaper than a copy of the exact size; the room per step allows for it.
    [[gnu::always_inline]] static void CopyText(Cursor& c, const ByteReading& reading) {
        std::memcpy(c.out + c.size, reading.utf8.data(), reading.utf8.size());
        c.size += reading.size;
    }

    // A consonant with nothing open (or after a waiting ि) opens a syllable.
    [[gnu::always_inline]] static void StartConsonant(Cursor& c, Syllable& syllable,
                                                      const ByteReading& reading) {
        syllable.preI = syllable.state == State::WaitingI;
        syllable.reph = false;
        syllable.clusterAt = c.size;
        CopyText(c, reading);
        AfterLetter(c, syllable, reading);
    }

    // A consonant after a bare half form: the virama the half form stood for, then the letter.
    [[gnu::always_inline]] static void AddConjunct(Cursor& c, Syllable& syllable,
                                                   const ByteReading& reading) {
        WriteBlockCode(c.out + c.size, kCodeVirama);
        c.size += 3;
        CopyText(c, reading);
        AfterLetter(c, syllable, reading);
    }

    // After a letter. Most letters are a half form and the stem, so the stem is taken at once,
    // as Step::Stem would, to save a step. रु and रू bring their own sign.
    [[gnu::always_inline]] static void AfterLetter(Cursor& c, Syllable& syllable,
                                                   const ByteReading& reading) {
        if (reading.glyph == Glyph::HalfConsonant) {
            syllable.state = State::HalfConsonant;
            if (syllable.signs.Empty() && c.pos + 1 < c.length && c.in[c.pos + 1] == 'a') {
                syllable.state = State::Consonant;
                ++c.pos;
            }
        } else {
            syllable.state = State::Consonant;
            if (reading.glyph == Glyph::ConsonantAndSign) {
                AddSign(syllable, reading.code);
            }
        }
        ++c.pos;
    }

    // The stem on a half form completes it; after a sign (a late stem) it is ा.
    [[gnu::always_inline]] static void AddStem(Syllable& syllable) {
        if (syllable.signs.Empty()) {
            syllable.state = State::Consonant;
        } else {
            AddSign(syllable, kCodeAa);
        }
    }

    // Signs fold in pairs left to right (ा + े = ो), as they arrive.
    [[gnu::always_inline]] static void AddSign(Syllable& syllable, BlockCode sign) {
        if (syllable.lastSignIsAa) {
            if (const BlockCode folded = FoldedAfterAa(sign); folded != 0) {
                syllable.signs.ReplaceLast(folded);
                syllable.lastSignIsAa = false;
                return;
            }
        }
        syllable.signs.Add(sign);
        syllable.lastSignIsAa = sign == kCodeAa;
    }

    // The nukta goes on the last consonant, wherever it was typed in the syllable. न र ळ and the
    // nukta are one character in NFC (ऩ ऱ ऴ), the next code point up.
    [[gnu::always_inline]] static void AddNukta(Cursor& c) {
        char* const last = c.out + c.size - 3;
        if (last[1] == '\xA4' && (last[2] == '\xA8' || last[2] == '\xB0' || last[2] == '\xB3')) {
            last[2] = static_cast<char>(last[2] + 1);
        } else {
            WriteBlockCode(c.out + c.size, kCodeNukta);
            c.size += 3;
        }
    }

    // The rakar stroke is ् र at the foot of the cluster.
    [[gnu::always_inline]] static void AddRakar(Cursor& c) {
        WriteBlockCode(c.out + c.size, kCodeVirama);
        std::memcpy(c.out + c.size + 3, kLetterRaUtf8, 3);
        c.size += 6;
    }

    // Writes the open syllable in Unicode's logical order. What follows a syllable always starts
    // with a starter, so the text stays in NFC.
    [[gnu::always_inline]] void EndSyllable(Cursor& c, Syllable& syllable) {
        // The reph, a virama and a ि, the signs and marks and the spare bytes their fixed-size
        // copies move, and a step's room after them.
        MakeRoom(c, 12 + syllable.signs.Bytes() + syllable.marks.Bytes() + 2 * CodeRun::kRoom +
                        kRoomPerStep);
        if (syllable.state == State::Vowel) {
            WriteVowelSyllable(c, syllable);
        } else {
            WriteConsonantSyllable(c, syllable);
        }
        c.size += syllable.marks.WriteFrom(0, c.out + c.size);
        syllable.state = State::Nothing;
        syllable.signs.Clear();
        syllable.marks.Clear();
        syllable.lastSignIsAa = false;
    }

    // An independent vowel and its signs; the first sign may make another vowel of it (अ + ा).
    [[gnu::always_inline]] static void WriteVowelSyllable(Cursor& c, const Syllable& syllable) {
        BlockCode first = syllable.vowel;
        std::size_t firstSign = 0;
        if (!syllable.signs.Empty()) {
            if (const BlockCode folded = FoldedVowel(syllable.vowel, syllable.signs.Front());
                folded != 0) {
                first = folded;
                firstSign = 1;
            }
        }
        WriteBlockCode(c.out + c.size, first);
        c.size += 3;
        c.size += syllable.signs.WriteFrom(firstSign, c.out + c.size);
    }

    // The reph goes in front of the letters already written; ि and the signs follow them.
    [[gnu::always_inline]] static void WriteConsonantSyllable(Cursor& c, const Syllable& syllable) {
        if (syllable.reph) {
            char* const cluster = c.out + syllable.clusterAt;
            std::memmove(cluster + 6, cluster, c.size - syllable.clusterAt);
            std::memcpy(cluster, kRephUtf8, 6);
            c.size += 6;
        }
        // A half form that nothing completed keeps its virama. (A sign or mark typed on a bare
        // half form completes it: a lenient reading.)
        if (syllable.state == State::HalfConsonant && syllable.signs.Empty() &&
            syllable.marks.Empty() && !syllable.preI) {
            WriteBlockCode(c.out + c.size, kCodeVirama);
            c.size += 3;
        }
        if (syllable.preI) {
            WriteBlockCode(c.out + c.size, kCodeI);
            c.size += 3;
        }
        c.size += syllable.signs.WriteFrom(0, c.out + c.size);
    }

    // The vowels the font writes with more than one byte, trying the longest spelling first
    // (AaO before Aa before A): sets `vowel` and returns how many bytes it took.
    std::size_t ReadLongVowel(std::size_t pos, BlockCode& vowel) const {
        auto next = [&](std::size_t ahead) {
            return pos + ahead < m_bytes.size() ? static_cast<unsigned char>(m_bytes[pos + ahead])
                                                : 0;
        };
        const unsigned char byte = next(0);
        if (byte == 'A' && next(1) == 'a') {
            switch (next(2)) {
            case 'O':
                vowel = kCodeVowelAu;
                return 3;
            case 'o':
                vowel = kCodeVowelO;
                return 3;
            case 0xD1:
                vowel = kCodeVowelCandraO;
                return 3;
            default:
                vowel = kCodeVowelAa;
                return 2;
            }
        }
        if (byte == '[' && next(1) == '-') {
            vowel = kCodeVowelIi; // इ + curl; the '-' is no reph
            return 2;
        }
        return 1;
    }

    // Writes one character at `size`, keeping NFC across the characters written this way one
    // after another (the only place a nukta or virama can follow another mark): a nukta after
    // viramas of the same run goes in front of them, and the first nukta after न र ळ joins the
    // letter. Anything else written since forgets what came before, as the syllables written
    // in between start with a starter. Returns the new size.
    std::size_t Put(char* out, std::size_t size, char32_t cp) {
        if (m_putEnd != size) {
            m_starter = 0;
            m_viramas = 0;
        }
        if (cp == kNukta) {
            if (const char32_t joined = JoinedWithNukta(m_starter); joined != 0) {
                // न र ळ and the nukta after them are one character; all three take three bytes.
                m_starter = joined;
                WriteUtf8(out + m_starterAt, joined);
            } else {
                size += WriteUtf8(out + size, kNukta);
                if (m_viramas > 0) { // swap the new nukta with the first virama of the run
                    WriteUtf8(out + size - 3 * (m_viramas + 1), kNukta);
                    WriteUtf8(out + size - 3, kVirama);
                }
            }
        } else if (cp == kVirama) {
            size += WriteUtf8(out + size, kVirama);
            ++m_viramas;
        } else {
            m_starter = cp;
            m_starterAt = size;
            m_viramas = 0;
            size += WriteUtf8(out + size, cp);
        }
        m_putEnd = size;
        return size;
    }

    // A ि whose cluster never came: on a dotted circle, so it cannot join the letter before it.
    std::size_t DanglingI(char* out, std::size_t size) {
        size = Put(out, size, kDottedCircle);
        size = Put(out, size, kSignI);
        Warn(m_pendingIAt, {"vowel sign 'i' has no letter after it"});
        return size;
    }

    // A sign or mark with no letter to sit on: kept where it was, and reported.
    std::size_t Stray(char* out, std::size_t size, std::size_t pos, const ByteReading& reading) {
        switch (reading.glyph) {
        case Glyph::Stem:
            size = Put(out, size, kSignAa);
            break;
        case Glyph::Nukta:
            size = Put(out, size, kNukta);
            break;
        case Glyph::Virama:
            size = Put(out, size, kVirama);
            break;
        case Glyph::Rakar:
            size = Put(out, size, kVirama);
            size = Put(out, size, kLetterRa);
            break;
        default: // a vowel sign or a mark
            size = Put(out, size, static_cast<char32_t>(0x900 + reading.code));
            break;
        }
        if (m_warnings) {
            char shown[4];
            const auto byte = static_cast<unsigned char>(m_bytes[pos]);
            Warn(pos, {"'", std::string_view(shown, WriteUtf8(shown, Cp1252CodePoint(byte))),
                       "' has no letter to sit on"});
        }
        return size;
    }

    // A byte with no glyph, shown as its Windows-1252 character. It is a starter that no nukta
    // joins, so Put need not remember it.
    std::size_t CopyUnassigned(char* out, std::size_t size, std::size_t pos) {
        const auto byte = static_cast<unsigned char>(m_bytes[pos]);
        const UnassignedByte& shown = UnassignedBytes()[byte];
        std::memcpy(out + size, shown.utf8.data(), shown.utf8.size());
        if (m_warnings) {
            static constexpr char kHexDigits[] = "0123456789ABCDEF";
            const char hex[2] = {kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
            Warn(pos, {"byte 0x", std::string_view(hex, 2), " has no Bhasha glyph; shown as ",
                       shown.invisible ? std::string_view("U+FFFD")
                                       : std::string_view(shown.utf8.data(), shown.size)});
        }
        return size + shown.size;
    }

    // "offset N: " and the pieces, put together on the stack and stored with one allocation:
    // garbled bytes can raise a warning for nearly every byte.
    void Warn(std::size_t offset, std::initializer_list<std::string_view> pieces) {
        if (!m_warnings) {
            return;
        }
        char digits[20];
        char* const digitsEnd = digits + sizeof digits;
        char* firstDigit = digitsEnd;
        do {
            *--firstDigit = static_cast<char>('0' + offset % 10);
            offset /= 10;
        } while (offset != 0);
        char line[160]; // every warning is far shorter
        std::size_t size = 0;
        auto add = [&](const char* text, std::size_t length) {
            length = std::min(length, sizeof line - size);
            std::memcpy(line + size, text, length);
            size += length;
        };
        add("offset ", 7);
        add(firstDigit, static_cast<std::size_t>(digitsEnd - firstDigit));
        add(": ", 2);
        for (const std::string_view piece : pieces) {
            add(piece.data(), piece.size());
        }
        m_warnings->emplace_back(line, size);
    }

    std::string_view m_bytes;
    std::vector<std::string>* m_warnings; // null when the caller wants none
    std::string m_text;                   // the output and the room to write more
    std::string m_spilledSigns;           // signs and marks beyond a CodeRun's room
    std::string m_spilledMarks;
    std::size_t m_pendingIAt = 0; // where the waiting ि was read
    // What Put wrote last: the last starter, where it is, the viramas after it, and where
    // Put stopped (anything else written since makes the rest void).
    char32_t m_starter = 0;
    std::size_t m_starterAt = 0;
    std::size_t m_viramas = 0;
    std::size_t m_putEnd = static_cast<std::size_t>(-1);
};

} // namespace

BhashaDecoded DecodeBhashaWithWarnings(std::string_view bytes) {
    BhashaDecoded decoded;
    decoded.unicode = Decoder(bytes, &decoded.warnings).Run();
    return decoded;
}

std::string DecodeBhasha(std::string_view bytes) {
    return Decoder(bytes, nullptr).Run();
}

} // namespace ori9

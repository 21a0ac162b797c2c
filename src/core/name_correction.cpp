#include "core/name_correction.h"

#include "core/digits.h"
#include "core/name_number.h"
#include "core/name_spellings.h"
#include "core/person.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace ori9 {

namespace {

// How usual an edit is: the lengthened vowels are the everyday ones.
constexpr int kUsual = 0;
constexpr int kCommon = 1;
constexpr int kRare = 2;

// One place in a word that can be spelled another way: the letters [at, at + length)
// become `with`.
struct Site {
    std::size_t at = 0;
    std::size_t length = 0;
    std::string with;
    int rank = kUsual;
};

struct WordVariant {
    std::string text;
    int changes = 0;
    int rank = 0;
    std::vector<std::size_t> marks; // offsets in `text` of the changed letters
    std::vector<std::string> edits; // what each change did ("KSH → X")
    bool known = true;              // written this way by real people (or not changed)
    int total = 0;                  // the letter values of `text`
};

bool IsVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

bool IsLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// Consonants that are doubled in names (ANNU, AMMIT, SATTYA); H, W, Y, X and Q are not.
bool Doubles(char c) {
    return IsLetter(c) && !IsVowel(c) && c != 'H' && c != 'W' && c != 'Y' && c != 'X' && c != 'Q';
}

// T D B G K take a silent H (AMITH, DHEV, SUBHASH, KHANNA).
bool TakesSilentH(char c) {
    return c == 'T' || c == 'D' || c == 'B' || c == 'G' || c == 'K';
}

bool IsEditable(std::string_view word) {
    return word.size() >= 2 && std::all_of(word.begin(), word.end(), IsLetter);
}

// The end of a word: a final H after A, and back.
void AddWordEndSites(const std::string& w, std::vector<Site>& sites) {
    const std::size_t n = w.size();
    if (n < 2) {
        return;
    }
    const char last = w[n - 1];
    const char second = w[n - 2];
    if (last == 'A' && second != 'A') {
        sites.push_back({n, 0, "H", kCommon});
    }
    if (last == 'H' && second == 'A' && n >= 3) {
        sites.push_back({n - 1, 1, "", kCommon});
    }
}

// The natural substitutions of the spelling table (KSH - X, EE - I, MOHAMMED - MOHAMMAD, a
// final Y - I, ...).
void AddTableSites(const std::string& w, std::vector<Site>& sites) {
    const std::size_t n = w.size();
    for (const Substitution& substitution : NameSpellings::Shipped().Substitutions()) {
        const std::string& from = substitution.from;
        for (std::size_t found = w.find(from); found != std::string::npos;
             found = w.find(from, found + 1)) {
            const bool atEnd = found + from.size() == n;
            if ((substitution.place == SubstitutionPlace::WordEnd && !atEnd) ||
                (substitution.place == SubstitutionPlace::WholeWord && from.size() != n)) {
                continue;
            }
            sites.push_back({found, from.size(), substitution.to, substitution.rank});
        }
    }
}

// Where a word may be spelled otherwise with the same sound, letter by letter, then at
// its end.
std::vector<Site> SitesOf(const std::string& w) {
    std::vector<Site> sites;
    const std::size_t n = w.size();
    const auto at = [&](std::size_t i) { return i < n ? w[i] : '\0'; };
    const auto before = [&](std::size_t i) { return i > 0 ? w[i - 1] : '\0'; };
    for (std::size_t i = 0; i < n; ++i) {
        const char c = w[i];
        const char next = at(i + 1);
        const char prev = before(i);
        // Long vowels. An I or U opening a word stays single: nobody writes EERFAN.
        if (c == 'A' && prev != 'A' && next != 'A' && !IsVowel(next)) {
            sites.push_back({i, 1, "AA", kUsual});
        }
        if (c == 'I' && i > 0 && !IsVowel(prev) && !IsVowel(next) && prev != 'Y') {
            sites.push_back({i, 1, "EE", kUsual});
            sites.push_back({i, 1, "II", kRare});
        }
        if (c == 'U' && i > 0 && !IsVowel(prev) && !IsVowel(next)) {
            sites.push_back({i, 1, "OO", kUsual});
        }
        // A silent H after a consonant that a vowel follows (AMITH, DHEV, KHANNA); never
        // inside a cluster, where it would push letters apart (LAKHSHMI).
        if (TakesSilentH(c) && (next == '\0' || IsVowel(next))) {
            sites.push_back({i, 1, std::string{c, 'H'}, kCommon});
        }
        // A doubled consonant between vowels or at the end, and back.
        if (Doubles(c) && IsVowel(prev) && (next == '\0' || IsVowel(next))) {
            sites.push_back({i, 1, std::string(2, c), kRare});
        }
        if (Doubles(c) && next == c && prev != c && at(i + 2) != c) {
            sites.push_back({i, 2, std::string(1, c), kRare});
        }
    }
    AddWordEndSites(w, sites);
    AddTableSites(w, sites);
    return sites;
}

// What a site does, as a reader of the suggestion sees it: "KSH → X", "T → TH", "A → AH".
std::string EditOf(const std::string& word, const Site& site) {
    std::string from = word.substr(site.at, site.length);
    std::string to = site.with;
    if ((from.empty() || to.empty()) && site.at > 0) {
        from.insert(from.begin(), word[site.at - 1]);
        to.insert(to.begin(), word[site.at - 1]);
    }
    return from + " \u2192 " + to;
}

bool HasTripleLetter(std::string_view text) {
    for (std::size_t i = 2; i < text.size(); ++i) {
        if (text[i] == text[i - 1] && text[i] == text[i - 2]) {
            return true;
        }
    }
    return false;
}

// Spellings nobody writes: a letter three times, a doubled H, a word opening with a
// doubled vowel other than AA (IIRFAN, EERFAN) that the name did not have.
bool IsOddSpelling(const std::string& variant, const std::string& word) {
    if (HasTripleLetter(variant) && !HasTripleLetter(word)) {
        return true;
    }
    if (variant.find("HH") != std::string::npos && word.find("HH") == std::string::npos) {
        return true; // KS -> KSH before an H: LAKSHHMI
    }
    const auto opensDoubled = [](const std::string& text) {
        return text.size() >= 2 && IsVowel(text[0]) && text[0] == text[1] && text[0] != 'A';
    };
    return opensDoubled(variant) && !opensDoubled(word);
}

// The word with the chosen sites applied (sites in order of position).
WordVariant Apply(const std::string& word, const std::vector<const Site*>& chosen) {
    WordVariant variant;
    std::size_t from = 0;
    for (const Site* site : chosen) {
        variant.text += word.substr(from, site->at - from);
        for (std::size_t k = 0; k < site->with.size(); ++k) {
            variant.marks.push_back(variant.text.size() + k);
        }
        if (site->with.empty() && !variant.text.empty()) {
            variant.marks.push_back(variant.text.size() - 1); // the letter before a dropped H
        }
        variant.edits.push_back(EditOf(word, *site));
        variant.text += site->with;
        from = site->at + site->length;
        ++variant.changes;
        variant.rank += site->rank;
    }
    variant.text += word.substr(from);
    return variant;
}

// Every spelling of `word` made by up to kMaxNameChanges sites that do not overlap, the
// fewest changes kept for a spelling reached in two ways.
std::vector<WordVariant> VariantsOf(const std::string& word, bool editable) {
    std::vector<WordVariant> variants{{word, 0, 0, {}, {}, true, ScanName(word).total}};
    if (!editable) {
        return variants;
    }
    std::vector<Site> sites = SitesOf(word);
    // I and Y, V and W carry the same letter value: swapping them never corrects a name,
    // it would only add changes to a spelling that is already listed.
    std::erase_if(sites, [&word](const Site& site) {
        return ScanName(site.with).total == ScanName(word.substr(site.at, site.length)).total;
    });
    std::stable_sort(sites.begin(), sites.end(),
                     [](const Site& a, const Site& b) { return a.at < b.at; });
    std::unordered_map<std::string, std::size_t> index{{word, 0}};
    std::vector<const Site*> chosen;
    const auto walk = [&](auto&& self, std::size_t first, std::size_t freeFrom) -> void {
        for (std::size_t s = first; s < sites.size(); ++s) {
            const Site& site = sites[s];
            // A zero-length site (the final H) still takes its place at the end.
            if (site.at < freeFrom || (!chosen.empty() && site.length == 0 &&
                                       chosen.back()->at + chosen.back()->length > site.at)) {
                continue;
            }
            chosen.push_back(&site);
            WordVariant variant = Apply(word, chosen);
            if (IsOddSpelling(variant.text, word)) {
                chosen.pop_back();
                continue;
            }
            const NameSpellings& spellings = NameSpellings::Shipped();
            variant.known = spellings.IsKnown(variant.text);
            // Of a common name's spellings, its usual one first (MOHAMMAD before MOHAMED).
            const std::optional<std::string> usual = spellings.UsualSpelling(variant.text);
            variant.rank += usual && *usual != variant.text ? 1 : 0;
            variant.total = ScanName(variant.text).total;
            const auto found = index.find(variant.text);
            if (found == index.end()) {
                index.emplace(variant.text, variants.size());
                variants.push_back(std::move(variant));
            } else {
                WordVariant& kept = variants[found->second];
                if (variant.changes < kept.changes ||
                    (variant.changes == kept.changes && variant.rank < kept.rank)) {
                    kept = std::move(variant);
                }
            }
            if (chosen.size() < static_cast<std::size_t>(kMaxNameChanges)) {
                self(self, s + 1, site.at + std::max<std::size_t>(site.length, 1));
            }
            chosen.pop_back();
        }
    };
    walk(walk, 0, 0);
    return variants;
}

std::vector<std::string> SplitWords(std::string_view name) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = name.find(' ', start);
        words.emplace_back(name.substr(start, space - start));
        if (space == std::string_view::npos) {
            return words;
        }
        start = space + 1;
    }
}

struct Ranked {
    NameCandidate candidate;
    int laterWordChanges = 0; // changes outside the first word
};

class Search {
  public:
    Search(std::vector<std::vector<WordVariant>> words, int birthNumber)
        : m_words(std::move(words)), m_birthNumber(birthNumber), m_chosen(m_words.size()) {}

    std::vector<Ranked> Run() {
        Pick(0, kMaxNameChanges);
        return std::move(m_found);
    }

  private:
    void Pick(std::size_t index, int left) {
        if (index == m_words.size()) {
            Keep();
            return;
        }
        for (const WordVariant& variant : m_words[index]) {
            if (variant.changes <= left) {
                m_chosen[index] = &variant;
                Pick(index + 1, left - variant.changes);
            }
        }
    }

    void Keep() {
        // The total first: most spellings are not favourable and need no name built.
        int total = 0;
        for (const WordVariant* word : m_chosen) {
            total += word->total;
        }
        const int nameNumber = RepeatedDigitSum(total);
        if (total <= 0 || IsBadNumber(total) ||
            Relationship(m_birthNumber, nameNumber) != Verdict::Favourable) {
            return;
        }
        std::string name;
        NameCandidate candidate;
        int laterWordChanges = 0;
        for (std::size_t i = 0; i < m_chosen.size(); ++i) {
            const WordVariant& word = *m_chosen[i];
            for (const std::size_t mark : word.marks) {
                candidate.changedAt.push_back(name.size() + mark);
            }
            name += word.text;
            if (i + 1 < m_chosen.size()) {
                name += ' ';
            }
            candidate.changes += word.changes;
            candidate.unusualness += word.rank;
            if (word.changes > 0) {
                candidate.changedWords.push_back(word.text);
                candidate.edits.insert(candidate.edits.end(), word.edits.begin(), word.edits.end());
                candidate.editWords.insert(candidate.editWords.end(), word.edits.size(), i);
                candidate.unwrittenWords += word.known ? 0 : 1;
                laterWordChanges += i > 0 ? word.changes : 0;
            }
        }
        candidate.name = std::move(name);
        candidate.total = total;
        candidate.nameNumber = nameNumber;
        candidate.verdict = Verdict::Favourable;
        m_found.push_back({std::move(candidate), laterWordChanges});
    }

    std::vector<std::vector<WordVariant>> m_words;
    int m_birthNumber;
    std::vector<const WordVariant*> m_chosen;
    std::vector<Ranked> m_found;
};

} // namespace

std::vector<NameCandidate> SuggestNames(std::string_view name, int birthNumber,
                                        const NameCorrectionOptions& options) {
    const NameReading reading = ReadName(name);
    if (!reading.accepted || birthNumber < 1 || birthNumber > 9 || options.limit == 0) {
        return {};
    }
    const std::size_t limit = std::min(options.limit, kMaxCandidateLimit);
    const std::vector<std::string> words = SplitWords(name);
    std::size_t surname = words.size(); // none in a name of one word
    if (words.size() >= 2 && !options.changeSurname) {
        surname = words.size() - 1;
    }
    std::vector<std::vector<WordVariant>> variants;
    for (std::size_t i = 0; i < words.size(); ++i) {
        variants.push_back(VariantsOf(words[i], i != surname && IsEditable(words[i])));
    }
    std::vector<Ranked> found = Search(std::move(variants), birthNumber).Run();
    std::sort(found.begin(), found.end(), [](const Ranked& a, const Ranked& b) {
        const NameCandidate& x = a.candidate;
        const NameCandidate& y = b.candidate;
        if (x.unwrittenWords != y.unwrittenWords) {
            return x.unwrittenWords < y.unwrittenWords;
        }
        if (x.changes != y.changes) {
            return x.changes < y.changes;
        }
        if (x.unusualness != y.unusualness) {
            return x.unusualness < y.unusualness;
        }
        if (a.laterWordChanges != b.laterWordChanges) {
            return a.laterWordChanges < b.laterWordChanges;
        }
        return x.name < y.name;
    });
    std::vector<NameCandidate> ranked;
    std::unordered_set<std::string> seen;
    for (Ranked& entry : found) {
        if (ranked.size() == limit) {
            break;
        }
        if (seen.insert(entry.candidate.name).second) {
            ranked.push_back(std::move(entry.candidate));
        }
    }
    return ranked;
}

std::vector<NameCandidate> SuggestNames(std::string_view name, int birthNumber, std::size_t limit) {
    return SuggestNames(name, birthNumber, NameCorrectionOptions{limit, false});
}

std::vector<std::string> ChangesByWord(std::string_view givenName, const NameCandidate& candidate,
                                       Language language) {
    const bool english = language == Language::English;
    if (candidate.edits.empty()) {
        return {english ? "The name as given" : "दिया गया नाम, कोई बदलाव नहीं"};
    }
    const std::vector<std::string> words = SplitWords(givenName);
    const auto wordOf = [&candidate](std::size_t edit) {
        return edit < candidate.editWords.size() ? candidate.editWords[edit] : 0;
    };
    std::vector<std::string> lines;
    for (std::size_t e = 0; e < candidate.edits.size();) {
        // The edits of one word together: "KSH → X, I → EE in LAKSHMI".
        const std::size_t word = wordOf(e);
        std::string edits;
        for (; e < candidate.edits.size() && wordOf(e) == word; ++e) {
            edits += (edits.empty() ? "" : ", ") + candidate.edits[e];
        }
        const std::string named = word < words.size() ? words[word] : std::string();
        lines.push_back(english ? edits + " in " + named : named + " में " + edits);
    }
    return lines;
}

std::string ChangesText(std::string_view givenName, const NameCandidate& candidate,
                        Language language) {
    std::string text;
    for (const std::string& line : ChangesByWord(givenName, candidate, language)) {
        text += (text.empty() ? "" : "; ") + line;
    }
    return text;
}

} // namespace ori9

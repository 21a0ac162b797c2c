#include "core/name_correction.h"

#include "core/digits.h"
#include "core/name_number.h"
#include "core/person.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace ori9 {

namespace {

struct WordVariant {
    std::string text;
    int value = 0;
};

// The spellings of one word, by the number of edits that make them: [0] the word itself.
using WordLevels = std::vector<std::vector<WordVariant>>;

bool IsVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
}

bool IsConsonant(char c) {
    return c >= 'A' && c <= 'Z' && !IsVowel(c) && c != 'H';
}

int ValueOf(std::string_view text) {
    return ScanName(text).total;
}

// A word is edited only when it is made of capitals and is more than an initial.
bool IsEditable(std::string_view word) {
    return word.size() >= 2 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Every spelling one small edit away from `word`.
std::vector<std::string> SingleEdits(const std::string& word) {
    std::vector<std::string> edits;
    const std::size_t size = word.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = word[i];
        // Doubling a letter that is not doubled already (no triple letters).
        const bool doubled = (i > 0 && word[i - 1] == c) || (i + 1 < size && word[i + 1] == c);
        if (!doubled) {
            edits.push_back(word.substr(0, i + 1) + c + word.substr(i + 1));
        }
        // Dropping a vowel, or an H after a consonant, while two letters are left.
        const bool softH = c == 'H' && i > 0 && IsConsonant(word[i - 1]);
        if ((IsVowel(c) || softH) && size > 2) {
            edits.push_back(word.substr(0, i) + word.substr(i + 1));
        }
    }
    for (std::size_t at = 0; at <= size; ++at) {
        for (const char vowel : {'A', 'E', 'I', 'O', 'U', 'Y'}) {
            edits.push_back(word.substr(0, at) + vowel + word.substr(at));
        }
        if (at > 0 && IsConsonant(word[at - 1]) && (at == size || word[at] != 'H')) {
            edits.push_back(word.substr(0, at) + 'H' + word.substr(at));
        }
    }
    return edits;
}

WordLevels LevelsOf(const std::string& word) {
    WordLevels levels{{{word, ValueOf(word)}}};
    if (!IsEditable(word)) {
        return levels;
    }
    std::unordered_set<std::string> seen{word};
    for (int level = 1; level <= 2; ++level) {
        std::vector<WordVariant> next;
        for (const WordVariant& from : levels.back()) {
            for (std::string& edit : SingleEdits(from.text)) {
                if (seen.insert(edit).second) {
                    const int value = ValueOf(edit);
                    next.push_back({std::move(edit), value});
                }
            }
        }
        levels.push_back(std::move(next));
    }
    return levels;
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

int VerdictRank(Verdict verdict) {
    return verdict == Verdict::Favourable ? 2 : verdict == Verdict::Neutral ? 1 : 0;
}

// Walks every way of spending exactly `budget` edits over the words (and the initial),
// and keeps the spellings whose total corrects the name.
class Search {
  public:
    Search(std::vector<WordLevels> words, int birthNumber)
        : m_words(std::move(words)), m_birthNumber(birthNumber) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            m_initials.push_back({std::string(1, letter), ValueOf(std::string(1, letter))});
        }
    }

    void Run(int budget) {
        m_budget = budget;
        // No initial, or one before each word (a first initial, then middle initials).
        Pick(0, budget, std::nullopt);
        if (budget >= 1) {
            for (std::size_t at = 0; at < m_words.size(); ++at) {
                Pick(0, budget - 1, at);
            }
        }
    }

    std::vector<NameCandidate>& found() { return m_found; }

  private:
    // Chooses the number of edits of word `index` onwards, then the spellings.
    void Pick(std::size_t index, int left, std::optional<std::size_t> initialAt) {
        if (index == m_words.size()) {
            if (left == 0) {
                m_chosen.resize(m_words.size());
                m_initialAt = initialAt;
                Expand(0, 0, initialAt);
            }
            return;
        }
        const int most = std::min<int>(left, static_cast<int>(m_words[index].size()) - 1);
        m_levels.resize(m_words.size());
        for (int level = 0; level <= most; ++level) {
            m_levels[index] = level;
            Pick(index + 1, left - level, initialAt);
        }
    }

    void Expand(std::size_t index, int value, std::optional<std::size_t> initialAt) {
        if (index == m_words.size()) {
            if (!initialAt) {
                Keep(value, std::nullopt);
                return;
            }
            for (const WordVariant& initial : m_initials) {
                Keep(value + initial.value, &initial);
            }
            return;
        }
        for (const WordVariant& variant :
             m_words[index][static_cast<std::size_t>(m_levels[index])]) {
            m_chosen[index] = &variant;
            Expand(index + 1, value + variant.value, initialAt);
        }
    }

    void Keep(int total, std::optional<const WordVariant*> initial) {
        const int nameNumber = RepeatedDigitSum(total);
        if (total <= 0 || IsBadNumber(total) ||
            Relationship(m_birthNumber, nameNumber) != Verdict::Favourable) {
            return;
        }
        std::string name;
        for (std::size_t i = 0; i < m_chosen.size(); ++i) {
            if (initial && m_initialAt == i) {
                name += (*initial)->text + ' ';
            }
            name += m_chosen[i]->text;
            if (i + 1 < m_chosen.size()) {
                name += ' ';
            }
        }
        if (m_seen.insert(name).second) {
            m_found.push_back({std::move(name), m_budget, total, nameNumber, Verdict::Favourable});
        }
    }

    std::vector<WordLevels> m_words;
    int m_birthNumber;
    std::vector<WordVariant> m_initials;
    int m_budget = 0;
    std::vector<int> m_levels;
    std::vector<const WordVariant*> m_chosen;
    std::optional<std::size_t> m_initialAt;
    std::unordered_set<std::string> m_seen;
    std::vector<NameCandidate> m_found;
};

} // namespace

std::vector<NameCandidate> SuggestNames(std::string_view name, int birthNumber, std::size_t limit) {
    const NameReading reading = ReadName(name);
    if (!reading.accepted || birthNumber < 1 || birthNumber > 9 || limit == 0) {
        return {};
    }
    limit = std::min(limit, kMaxCandidateLimit);
    const int givenRank = VerdictRank(Relationship(birthNumber, reading.nameNumber));

    std::vector<WordLevels> words;
    for (const std::string& word : SplitWords(name)) {
        words.push_back(LevelsOf(word));
    }
    Search search(std::move(words), birthNumber);
    std::vector<NameCandidate> ranked;
    // Fewer changes always rank first, so the search stops after the level that fills
    // the list.
    for (int changes = 0; changes <= kMaxNameChanges && ranked.size() < limit; ++changes) {
        search.found().clear();
        search.Run(changes);
        std::vector<NameCandidate>& level = search.found();
        std::sort(level.begin(), level.end(), [givenRank](const auto& a, const auto& b) {
            const int gainA = VerdictRank(a.verdict) - givenRank;
            const int gainB = VerdictRank(b.verdict) - givenRank;
            return gainA != gainB ? gainA > gainB : a.name < b.name;
        });
        for (NameCandidate& candidate : level) {
            if (ranked.size() == limit) {
                break;
            }
            ranked.push_back(std::move(candidate));
        }
    }
    return ranked;
}

} // namespace ori9

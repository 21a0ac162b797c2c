#include "records/register_address.h"

#include <cctype>

namespace ori9 {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsUri(std::string_view text) {
    return StartsWith(text, "postgresql://") || StartsWith(text, "postgres://");
}

// An address with its password taken out, and whether there was one.
struct Stripped {
    std::string address;
    bool hadPassword = false;
};

// The words of the key=value form, a value possibly in single quotes.
Stripped WithoutPasswordWord(std::string_view text) {
    Stripped stripped;
    std::string& kept = stripped.address;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        const std::size_t start = at;
        bool quoted = false;
        while (at < text.size() &&
               (quoted || !std::isspace(static_cast<unsigned char>(text[at])))) {
            if (text[at] == '\\' && at + 1 < text.size()) {
                ++at;
            } else if (text[at] == '\'') {
                quoted = !quoted;
            }
            ++at;
        }
        const std::string_view word = text.substr(start, at - start);
        if (word.empty()) {
            continue;
        }
        if (StartsWith(word, "password=")) {
            stripped.hadPassword = true;
            continue;
        }
        kept += (kept.empty() ? "" : " ") + std::string(word);
    }
    return stripped;
}

// Where `word` starts at or after `from`, its letters in any case; npos when nowhere.
std::size_t FindWord(const std::string& text, std::string_view word, std::size_t from) {
    for (std::size_t at = from; at + word.size() <= text.size(); ++at) {
        if (StartsWith(std::string_view(text).substr(at), word)) {
            return at;
        }
    }
    return std::string::npos;
}

// postgresql://user:password@host...: the ":password" of every such address.
void DropUserPasswords(std::string& text) {
    for (const std::string_view scheme : {"postgresql://", "postgres://"}) {
        for (std::size_t start = FindWord(text, scheme, 0); start != std::string::npos;
             start = FindWord(text, scheme, start + 1)) {
            const std::size_t users = start + scheme.size();
            // The user part ends at the last @ before a blank or a quote: a password with a
            // / or a ? in it, not written as %2F or %3F, is taken out too.
            std::size_t end = text.find_first_of(" \t\r\n'\"", users);
            end = end == std::string::npos ? text.size() : end;
            const std::size_t at = text.rfind('@', end == 0 ? 0 : end - 1);
            if (at == std::string::npos || at < users) {
                continue;
            }
            const std::size_t colon = text.find(':', users);
            if (colon != std::string::npos && colon < at) {
                text.erase(colon, at - colon);
            }
        }
    }
}

// Every password=value, the value up to a blank or an &, or in single quotes.
void DropPasswordWords(std::string& text) {
    constexpr std::string_view kWord = "password=";
    for (std::size_t start = FindWord(text, kWord, 0); start != std::string::npos;
         start = FindWord(text, kWord, start)) {
        std::size_t end = start + kWord.size();
        bool quoted = false;
        while (end < text.size() &&
               (quoted ||
                (!std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '&'))) {
            if (text[end] == '\\' && end + 1 < text.size()) {
                ++end;
            } else if (text[end] == '\'') {
                quoted = !quoted;
            }
            ++end;
        }
        text.replace(start, end - start, "password=...");
        start += std::string_view("password=...").size();
    }
}

} // namespace

bool IsServerAddress(std::string_view location) {
    const std::string_view text = Trimmed(location);
    if (IsUri(text)) {
        return true;
    }
    // The key=value form names at least one of these.
    for (const std::string_view key : {"host=", "hostaddr=", "dbname=", "service="}) {
        if (StartsWith(text, key) ||
            text.find(std::string(" ") + std::string(key)) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

namespace {

Stripped StripPassword(std::string_view address) {
    const std::string_view text = Trimmed(address);
    if (!IsUri(text)) {
        return WithoutPasswordWord(text);
    }
    Stripped stripped;
    std::string& uri = stripped.address;
    uri = text;
    // postgresql://user:password@host/...: the userinfo ends at the last @ before the path.
    const std::size_t scheme = uri.find("://") + 3;
    const std::size_t pathStart = uri.find_first_of("/?", scheme);
    const std::size_t hostEnd = pathStart == std::string::npos ? uri.size() : pathStart;
    const std::size_t at = uri.rfind('@', hostEnd == 0 ? 0 : hostEnd - 1);
    if (at != std::string::npos && at >= scheme) {
        const std::size_t colon = uri.find(':', scheme);
        if (colon != std::string::npos && colon < at) {
            uri.erase(colon, at - colon);
            stripped.hadPassword = true;
        }
    }
    // ...?password=...&...: the parameter is dropped.
    const std::size_t query = uri.find('?');
    if (query != std::string::npos) {
        std::string kept;
        std::size_t start = query + 1;
        while (start <= uri.size()) {
            std::size_t end = uri.find('&', start);
            if (end == std::string::npos) {
                end = uri.size();
            }
            const std::string_view parameter(uri.data() + start, end - start);
            if (StartsWith(parameter, "password=")) {
                stripped.hadPassword = true;
            } else if (!parameter.empty()) {
                kept += (kept.empty() ? "" : "&") + std::string(parameter);
            }
            start = end + 1;
        }
        uri = uri.substr(0, query) + (kept.empty() ? "" : "?" + kept);
    }
    return stripped;
}

} // namespace

std::string WithoutPassword(std::string_view address) {
    return StripPassword(address).address;
}

bool HoldsPassword(std::string_view address) {
    return StripPassword(address).hadPassword;
}

std::string WithoutPasswords(std::string_view text) {
    std::string kept(text);
    DropUserPasswords(kept);
    DropPasswordWords(kept);
    return kept;
}

} // namespace ori9

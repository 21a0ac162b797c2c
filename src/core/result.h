#pragma once

#include <optional>
#include <string>
#include <utility>

namespace ori9 {

// A rule's answer that may be refused: the value, or the reason, written for the user.
// Rules return it where the caller must show why (a line of a file, a box of a form);
// a rule that only may find nothing returns std::optional. `Result<>` is a check that
// answers nothing but its reason.
//
//     Result<Date> ReadBirth(std::string_view text) {
//         if (text.empty()) return Refused{"Enter the date of birth"};
//         return Date{...};
//     }
//     if (const auto birth = ReadBirth(text); !birth.ok()) Show(birth.reason());
struct Refused {
    std::string reason;
};

template <class T = void> class [[nodiscard]] Result {
  public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Refused refused) : m_reason(std::move(refused.reason)) {}

    bool ok() const { return m_value.has_value(); }
    // Only for a result that is ok().
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    // Why the rule refused; empty when ok().
    const std::string& reason() const { return m_reason; }

  private:
    std::optional<T> m_value;
    std::string m_reason;
};

template <> class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Refused refused) : m_ok(false), m_reason(std::move(refused.reason)) {}

    bool ok() const { return m_ok; }
    const std::string& reason() const { return m_reason; }

  private:
    bool m_ok = true;
    std::string m_reason;
};

// How a step the user may call off ended. Calling off is no error: nothing is shown.
enum class Outcome { Done, Cancelled };

} // namespace ori9

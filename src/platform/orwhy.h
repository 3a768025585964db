#pragma once
// A value, or why there is none: what a reading or a check gives back instead
// of a flag and an out-parameter for the reason.
//
//   OrWhy<Settings, QString> read(...) { ... return Refusal{QString("…")}; ... return settings; }
//   if (const auto settings = read(...)) use(*settings); else report(settings.why());

#include <optional>
#include <utility>

namespace mirtal {

template <typename Why>
struct Refusal {
    Why why;
};
template <typename Why>
Refusal(Why) -> Refusal<Why>;

template <typename T, typename Why>
class OrWhy {
public:
    OrWhy(T value) : value_(std::move(value)) {}
    OrWhy(Refusal<Why> refusal) : why_(std::move(refusal.why)) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const& { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    // Empty while there is a value.
    const Why& why() const { return why_; }

private:
    std::optional<T> value_;
    Why why_{};
};

}  // namespace mirtal

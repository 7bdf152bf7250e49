// Gives a variable another value until the end of the scope.
#pragma once

#include <type_traits>
#include <utility>

namespace moxten {

template <typename T>
class [[nodiscard]] ScopedValue {
public:
    // Only puts the present value back.
    explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}

    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

}  // namespace moxten

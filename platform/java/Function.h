#pragma once

#include "java/Types.h"

#include <functional>
#include <utility>

namespace java {

/// A C++ function as the other side of the bridge sees it. Made from a function or lambda whose parameters and result
/// are the types of java::Value (by value or const reference); its signature follows from them.
class Function {
public:
    template <class Callable>
    requires(!std::is_same_v<Callable, Function>) Function(Callable callable) {
        adapt(std::function(std::move(callable)));
    }

    const std::string& signature() const { return m_signature; }
    /// The arguments must fit the signature.
    Value operator()(const Arguments& arguments) const { return m_body(arguments); }

private:
    template <class Result, class... Parameters>
    void adapt(std::function<Result(Parameters...)> typed) {
        m_signature = signatureOf({sample<Parameters>()...}, sample<Result>());
        m_body = [typed = std::move(typed)](const Arguments& arguments) {
            return unpack(typed, arguments, std::index_sequence_for<Parameters...>{});
        };
    }

    template <class Result, class... Parameters, std::size_t... Index>
    static Value unpack(const std::function<Result(Parameters...)>& typed, [[maybe_unused]] const Arguments& arguments,
                        std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            typed(std::get<std::remove_cvref_t<Parameters>>(arguments[Index])...);
            return {};
        } else {
            return typed(std::get<std::remove_cvref_t<Parameters>>(arguments[Index])...);
        }
    }

    std::string m_signature;
    std::function<Value(const Arguments&)> m_body;
};

} // namespace java

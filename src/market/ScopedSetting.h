// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program-wide setting installed for as long as a guard lives.

#include <functional>
#include <utility>

namespace candora {

// Installs a program-wide setting for as long as the guard lives and puts back the one it replaced
// however the scope ends, an exception included.
template <class Value>
class ScopedSetting {
public:
  using Setter = std::function<Value(Value)>;  // installs a value, returns the one it replaced
  ScopedSetting(Setter set, Value value) : set_(std::move(set)), previous_(set_(std::move(value))) {}
  ~ScopedSetting() { set_(std::move(previous_)); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
  Setter set_;
  Value previous_;
};

}  // namespace candora

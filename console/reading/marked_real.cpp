/*
 * Runs the shared reader in its Marked form, turning every result but Taken into false.
 */
#include "marked_real.hpp"

#include "fast_real.hpp"

namespace console {

bool Get_Marked_Real(Text_File& File, Scaled& Value) noexcept {
  return fast_detail::Get_Fast_Real<Numeral_Form::Marked>(File, Value) == Fast_Result::Taken;
}

}  // namespace console

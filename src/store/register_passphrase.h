#pragma once

#include <string>

namespace ori9 {

// The key of a register that is encrypted with one (the register file of a desk; a server
// register keeps its password with the server instead).
class RegisterPassphrase {
  public:
    virtual ~RegisterPassphrase() = default;
    // Gives the register a new key (a passphrase, or the built-in key to remove one).
    virtual void ChangeKey(const std::string& newKey) = 0;
    // Opens the register again with `key` (another program changed its passphrase while
    // this one had it open). Throws IoError of kind WrongKey when the key does not open
    // it; the register then keeps the key it had.
    virtual void OpenAgainWithKey(const std::string& key) = 0;
};

} // namespace ori9

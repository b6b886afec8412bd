#pragma once

#include <string>

#include "engine/platform/Deployment.h"

namespace Credentails {

// Both ship empty. Never log them.
struct Logins {
    std::string Username = Deployment::Text("login.username");
    std::string Password = Deployment::Text("login.password");
};

}  // namespace Credentails

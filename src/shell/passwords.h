#pragma once
#include <QString>

namespace Passwords {

// The shared database login's password: MV_DB_PASSWORD, else "password=" in db.conf of the settings
// folder, which must be readable by its owner only. Empty when neither gives one (trust on loopback).
// Sets Sesion::gClaveBD and hands it to the pool; answers an error text when db.conf is too open.
QString CargarClaveBD();

}  // namespace Passwords

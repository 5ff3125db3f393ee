#pragma once
// The run's El Salvador services simulator (started by the dtesim CTest fixture).
#include "simulador.h"

// fallo's endpoint: firma, auth, recepcion, anulacion, consulta; modo: espera, error500, basura, cortada,
// duplicado, rechazo, errorfirma. credenciales: nit and passwordPri of the signer, user and pwd of the
// authentication.
struct simuladordte : simulador::Simulador<simuladordte> {
    static constexpr const char* kCarpeta = "MV_DTESIM_DIR";
    static constexpr const char* kNombre = "the DTE simulator";
    static constexpr const char* kHerramienta = "dtesim";

    static int cuenta(const QString& endpoint) { return int(peticiones(endpoint).size()); }
    static QJsonObject aceptados() { return estado()[QStringLiteral("aceptados")].toObject(); }
};

#pragma once
// The run's FEL certifier simulator (started by the felsim CTest fixture).
#include "simulador.h"

// fallo's endpoint: firma, certificacion, anulacion, receptor, login, cui; modo: espera, error500, basura,
// cortada, rechazo.
struct simuladorfel : simulador::Simulador<simuladorfel> {
    static constexpr const char* kCarpeta = "MV_FELSIM_DIR";
    static constexpr const char* kNombre = "the FEL simulator";
    static constexpr const char* kHerramienta = "felsim";

    static int certificados() { return int(estado()[QStringLiteral("certificados")].toObject().size()); }
};

#pragma once
#include <QString>

// What follows the issue or the reprint of a credit or debit note, by the note profile (Parametros
// GFACE, compared exactly): the certification or signing it needs first and the printer that prints it
// then (printing/impresionnotas.h). The note form and its reprint window share it.
namespace DespachoNotas {

enum class Origen { Emision, Reimpresion };
enum class Paso {
    Ninguno,
    CertificarFel,    // FEL certification of "NCDA", the note id, not forced
    FirmarDte,        // El Salvador signing of the note transaction and id as type "05"
    RegistrarGface,   // the older GFACE registration of the note
};

struct Plan {
    Paso primero = Paso::Ninguno;
    QString impresion;     // the note printer's name; "" prints nothing (and tells nothing)
    bool limpiar = false;  // the note form is cleared once the note is printed
};

// The table of the profiles. `fel` is Parametros FEL = "S", which only the reprint of "INFILE" reads.
Plan Planear(const QString& gface, Origen origen, bool fel);

// "La impresion de notas del perfil <gface> no esta disponible en esta version".
QString TextoNoDisponible(const QString& gface);

// Carries the plan out for a note: true when the note was printed. A profile whose printer is not in this
// build is told so and nothing is certified, signed or printed. A certification that fails has told the
// user itself; a signing that fails adds "No se logro firmar documento, no se puede imprimir".
bool Ejecutar(const Plan& plan, const QString& gface, const QString& transaccion, int idNcr);

}  // namespace DespachoNotas

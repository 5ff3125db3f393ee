#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// What the re-invoicing wizard decides, apart from its widgets: its steps and buttons, the checks and
// texts it shows, and the statements it sends.
namespace frmMov_RefacturacionesLogica {

inline const QString kCaption = QStringLiteral("Refacturacion");
inline const QString kNumeroInvalido = QStringLiteral("NUMERO DE DOCUMENTO INVALIDO");
inline const QString kIngreseNumero = QStringLiteral("Ingrese un numero Valido");
inline const QString kSinMotivo = QStringLiteral("DEBE SELECCIONAR AL MENOS UN MOTIVO DE RE FACTURACION");
inline const QString kTituloConfirmar = QStringLiteral("Proceder?");

// The titles of steps 0, 1 and 2.
QString TituloPaso(int paso);
// The four lines of the confirmation, an empty line before the last.
QString TextoConfirmacion();

// The series list's item: the code padded with blanks to 5 characters, " - ", the description.
QString ItemSerie(const QString& serie, const QString& descripcion);
// The series code of an item as the look-up sends it (its first five characters) and as every other
// statement sends it (trimmed).
QString SerieBusqueda(const QString& item);
QString Serie(const QString& item);
// The number typed, read as the system reads numbers; 0 when it is not a whole number above 0 that fits.
int Numero(const QString& texto);

// Which buttons a step shows.
struct Botones {
    bool anterior = false;
    bool siguiente = false;
    bool reFacturar = false;
};
Botones BotonesPaso(int paso, bool precios, bool anteriorVisible);

// "Siguiente": the next step, or the refusal in step 0 without a valid invoice.
struct Avance {
    int paso = 0;
    std::optional<QString> error;
};
Avance Siguiente(int paso, bool facturaValida);
int Anterior(int paso);

// The data labels of a found invoice.
QString Fecha(const QDateTime& fecha);                           // "dd-MMM-yyyy", Spanish month
QString Vendedor(const QString& codigo, const QString& nombre);  // "code - name"
// A price as the grid shows it: "#,###.##".
QString Precio(const base::Decimal& valor);

// The note printer (printing/impresionnotas.h) of the re-invoicing's credit note by the note profile
// (Parametros GFACE): "" for a profile that prints no note here.
QString ImpresionNota(const QString& gface);

// "S" or "N".
inline QString Motivo(bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); }

db::Statement SentenciaSeries(const QString& usuario);                                   // xopGetFacturas '5'
db::Statement SentenciaBuscar(const QString& item, const QString& numero);               // '1'
db::Statement SentenciaLineas(const QString& numero, const QString& item);               // '2'
db::Statement SentenciaPrecio(qint64 idTabla, const QString& precio);                    // xopSetFacturas 'G'
db::Statement SentenciaDescartar(const QString& usuario);                                // xopSetRefactura 'B'
db::Statement SentenciaRefacturar(const QString& item, int numero, const QString& usuario, bool fecha, bool cliente,
                                  bool precios, const QString& notas);                   // xopSetRefactura 'A'

}  // namespace frmMov_RefacturacionesLogica

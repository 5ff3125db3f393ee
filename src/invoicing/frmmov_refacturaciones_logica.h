#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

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

// ---- the wizard's actions ----

// The series the user re-invoices, as "code - description" items; nothing when the read failed.
std::optional<std::vector<QString>> ListarSeries(shell::Llamadas& db, const QString& usuario);

// A number typed that is not one is told (kIngreseNumero) and nothing is looked up.
bool RevisarNumero(const QString& numero);
// Step 0's look-up: the invoice of the series item and number; nothing found clears the labels.
struct FacturaBuscada {
    QString cliente, nit, fecha, vendedor;
};
struct Busqueda {
    bool leida = false;                     // the call went through (found or not)
    std::optional<FacturaBuscada> factura;  // found
};
Busqueda BuscarFactura(shell::Llamadas& db, const QString& item, const QString& numero);

// "Siguiente" refused in step 0 is told titled "ERROR"; the next step otherwise.
std::optional<int> AvanzarPaso(int paso, bool facturaValida);

// One line of the invoice with its prices, as step 2 lists it.
struct LineaPrecio {
    qint64 idTabla = 0;
    QString articulo;
    base::Decimal cantidad, precioActual, precioNuevo;
};
std::optional<std::vector<LineaPrecio>> ListarLineas(shell::Llamadas& db, const QString& numero, const QString& item);
// A new price typed for a line: staged on the server until the confirmation; a refusal has been shown.
bool CambiarPrecio(shell::Llamadas& db, qint64 idTabla, const QString& precio);
// The staged prices thrown away.
void DescartarPrecios(shell::Llamadas& db, const QString& usuario);

// "Re Facturar": at least one reason, the confirmation, then the server cancels the old invoice and
// issues the credit note and the new invoice. Nothing when refused or declined (told).
struct Refactura {
    QString serie;
    int numero = 0;
    int idNcr = 0;
};
struct Motivos {
    bool fecha = false, cliente = false, precios = false;
};
std::optional<Refactura> Refacturar(shell::Llamadas& db, const QString& item, const QString& numero, const QString& usuario,
                                    const Motivos& motivos, const QString& notas);
// The re-invoicing's credit note certified and printed by the note profile (Parametros GFACE); a note
// whose certification fails stays issued for the note form's reprint.
void ImprimirNota(shell::Llamadas& db, int idNcr);

}  // namespace frmMov_RefacturacionesLogica

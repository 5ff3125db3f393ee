#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the customer information window and its panes decide, without widgets.
namespace customers::info {

// The walk-in (counter) customer's code in the window.
inline const QString kMostrador = QStringLiteral("**");

// The twelve entries: letter, caption, and whether a counter customer may use it.
struct Entrada {
    char letra;
    const char* titulo;
    bool mostrador;
};
extern const std::array<Entrada, 12> kEntradas;

// The entry a key chooses: the lower-case letters a to h give 0..7; any other key (i to l, capitals,
// digits) gives -1.
int EntradaDeTecla(const QString& texto);
// Whether the entry acts for this customer: a counter customer only reaches a, b, c and h.
bool EntradaDisponible(int indice, const QString& idCliente);
// Entries e and l do not exist in installation 23, neither as a label nor by key.
bool EntradaVisible(int indice, int instalacion);

// The gate's refusal when it could not be asked or answered no row.
QString SinValidacion();

// xopGetInfo '01': the gate for the session's user and the customer.
db::Statement SentenciaAcceso(const QString& idUsuario, const QString& idCliente);
// xopGetInfo 'A' (articles the customer can buy), 'B' (most bought), 'E' (telemarketing calls).
db::Statement SentenciaComprar(const QString& idCliente);
db::Statement SentenciaMasCompra(const QString& idCliente, int tCliente);
db::Statement SentenciaLlamadas(const QString& idCliente);
// xopGetInfo 'C' (list mode) or '02' (grid mode), and 'D' (invoices); dates as dates.
db::Statement SentenciaCompras(bool grilla, const QString& idCliente, const QDate& del, const QDate& al, const QString& filtro,
                               int tCliente);
db::Statement SentenciaFacturas(const QString& idCliente, const QDate& del, const QDate& al, int tCliente);
// Dispatch instructions: xopGetClientesI 'C' and xopSetClientesI 'C'.
db::Statement SentenciaLeerDespacho(const QString& idCliente);
db::Statement SentenciaGrabarDespacho(const QString& idCliente, const QString& despacho);
// Notes: xopGetClientes 'F', xopSetClientes 'A' and '01'.
db::Statement SentenciaNotas(const QString& idCliente);
db::Statement SentenciaAgregarNota(const QString& idCliente, const QString& usuario, const QString& nota);
db::Statement SentenciaEliminarNota(qint64 id, const QString& usuario, const QString& motivo);
// The rejected cheques and the balance by age, both on the system catalog.
db::Statement SentenciaRechazados(const QString& idCliente);
db::Statement SentenciaAntiguedad(const QString& idCliente, const QString& moneda, const QDate& fecha);
// Special sales programming.
db::Statement SentenciaProgramaciones(const QString& idCliente);
db::Statement SentenciaFechasProgramacion(qint64 idProgramacion);
db::Statement SentenciaCandidatos(const QString& consulta);
db::Statement SentenciaAgregarProgramacion(const QString& idArticulo, int idTipoArticulo, const QString& idCliente,
                                           const QString& idUsuario, const QString& idProveedor);
db::Statement SentenciaAgregarFecha(qint64 idProgramacion, const QDate& fecha, const QString& cantidad, const QString& idUsuario);
db::Statement SentenciaEliminarProgramacion(qint64 idProgramacion);
db::Statement SentenciaEliminarFecha(qint64 idTabla);

// The counter number as panes send it: its numeric value, 0 when empty.
int NumeroMostrador(const QString& tCliente);
// The currency code of a currency item ("Q     - QUETZALES"): its first 5 characters, blanks trimmed.
QString CodigoMoneda(const QString& item);
// A date as these windows write it: "05-MAR-2026" (English month abbreviation in capitals).
QString Fecha(const QDate& fecha);
// A route date: "N/A" when its year is 1900 (no route delivered the invoice).
QString FechaRuta(const QDate& fecha);
// The first and last days the purchase panes ask for by default: the first of the month, today.
QDate PrimeroDelMes(const QDate& hoy);

// A note is stored only with more than 10 characters; a deletion's reason with more than 5.
bool NotaValida(const QString& nota);
bool MotivoValido(const QString& motivo);
// The refusals of a programmed delivery (empty when it may be stored), judged by the server's date.
QString ValidarEntrega(const QDate& fecha, const QDate& hoyServidor, const QString& cantidad);

// The server's date; nothing (after the connection pattern's message) when it could not be asked.
db::Statement SentenciaHoy();
std::optional<QDate> HoyServidor(shell::Llamadas& db);

// The gate: whether the session's user may see the customer's information. It fails closed: a failed
// read or an answer without "Error" is told as SinValidacion(); a refusal is shown as the server wrote it.
bool Acceso(shell::Llamadas& db, const QString& idUsuario, const QString& idCliente);

// The panes' rows, each as its list shows it.
struct MasComprado {
    QString idArticulo, descripcion;
    base::Decimal total;
    QString medida;
};
std::optional<std::vector<MasComprado>> MasComprados(shell::Llamadas& db, const QString& idCliente, int tCliente);
struct Comprable {
    QString idArticulo, descripcion;
};
std::optional<std::vector<Comprable>> Comprables(shell::Llamadas& db, const QString& idCliente);
struct Llamada {
    QString notas;
    QString fecha;   // "dd-MM-yyyy hh:nn"
    QString usuario, descripcion, tipo;
};
std::optional<std::vector<Llamada>> LeerLlamadas(shell::Llamadas& db, const QString& idCliente);

// Dispatch instructions: the text stored ("" when none), nothing when the read failed; written back
// only when it changed (the caller decides), true when the database took it.
std::optional<QString> LeerDespacho(shell::Llamadas& db, const QString& idCliente);
bool GrabarDespacho(shell::Llamadas& db, const QString& idCliente, const QString& despacho);

// Recent purchases: as a grid when the company works with SAP codes (Parametros SAP "S") outside
// installation 23, else as a list with its total.
bool ComprasEnGrilla(shell::Llamadas& db, int instalacion);
struct Compra {
    QString pedido, fecha, idArticulo, articulo, presentacion, proveedor;
    base::Decimal cantidad, precio, total;
    QString instrucciones;
};
struct CompraSap {
    QString fecha, idArticulo, idPresentacion, itemCode, descripcion, proveedor, moneda;
    base::Decimal cantidad, precio, total;
    QString serie, numero, sistema, tipo;
};
struct Compras {
    std::vector<Compra> lista;
    std::vector<CompraSap> grilla;
    base::Decimal total;   // of the list's lines
};
std::optional<Compras> LeerCompras(shell::Llamadas& db, bool grilla, const QString& idCliente, const QDate& del, const QDate& al,
                                   const QString& filtro, int tCliente);
struct Factura {
    QString serie, numero, fecha;
    base::Decimal total;
    QString ruta, fechaRuta, piloto, vehiculo, recibe, notas;
};
struct Facturas {
    std::vector<Factura> filas;
    base::Decimal total;
};
std::optional<Facturas> LeerFacturas(shell::Llamadas& db, const QString& idCliente, const QDate& del, const QDate& al, int tCliente);

// Notes.
struct Nota {
    qint64 id = 0;
    QString fecha;   // "dd-MM-yyyy hh:nn"
    QString usuario, nota;
};
std::optional<std::vector<Nota>> LeerNotas(shell::Llamadas& db, const QString& idCliente);
// A new note: more than 10 characters (else the warning, with OK and Cancel), then the write.
bool AgregarNota(shell::Llamadas& db, const QString& idCliente, const QString& usuario, const QString& nota);
// A deletion needs the VX04 right and a reason of more than 5 characters, asked here. True when it
// went.
bool EliminarNota(shell::Llamadas& db, qint64 id, const QString& usuario);

// Special sales programming: its lines, the dates of a line and the candidates to add.
struct Programacion {
    qint64 idProgramacion = 0;
    QString idTipoArticulo, idArticulo, articulo, tipo, proveedor;
};
struct FechaProgramada {
    qint64 idTabla = 0;
    QString fecha;      // as these windows write dates
    QString cantidad;   // "##,##0.00"
};
struct Candidato {
    QString idTipoArticulo, idProveedor, idArticulo, articulo, tipo, proveedor;
};
std::optional<std::vector<Programacion>> LeerProgramaciones(shell::Llamadas& db, const QString& idCliente);
std::optional<std::vector<FechaProgramada>> LeerFechas(shell::Llamadas& db, qint64 idProgramacion);
std::optional<std::vector<Candidato>> BuscarCandidatos(shell::Llamadas& db, const QString& consulta);
// The removals ask first; true when the database took them.
bool EliminarProgramacion(shell::Llamadas& db, qint64 idProgramacion);
bool EliminarFechaProgramada(shell::Llamadas& db, qint64 idTabla);
bool AgregarProgramacion(shell::Llamadas& db, const Candidato& c, const QString& idCliente, const QString& idUsuario);
// A delivery judged by the server's date (the refusal shown titled "Error"), then the write.
bool AgregarFechaProgramada(shell::Llamadas& db, qint64 idProgramacion, const QDate& fecha, const QString& cantidad,
                            const QString& idUsuario);

}  // namespace customers::info

/*
 * Holds the photo window's work that needs no widgets: it builds the statements that read, add and
 * withdraw photos, steps through positions and writes a photo to disk. Imagenes, AgregarImagen and
 * RetirarImagen run those statements through a shell::Llamadas passed in by the caller, checking
 * the right before any change.
 */
#include "catalog/frmcat_articulosfotos_logica.h"

#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QFile>
#include <QFileInfo>

#include <QFile>
#include <algorithm>

namespace frmCat_ArticulosFotosLogica {

db::Statement Leer(qint64 idPresentacion)
{
    return db::Statement::opcion(QStringLiteral("xopGetArticulosImagenes"), QStringLiteral("01"))
        .integer(QStringLiteral("IdPresentacion"), idPresentacion);
}

db::Statement Agregar(qint64 idPresentacion, const QByteArray& imagen)
{
    return db::Statement::opcion(QStringLiteral("xopSetArticulosImagenes"), QStringLiteral("01"))
        .integer(QStringLiteral("IdPresentacion"), idPresentacion)
        .param(QStringLiteral("Picture"), db::Value::bytes(imagen));
}

db::Statement Retirar(qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetArticulosImagenes"), QStringLiteral("02")).integer(QStringLiteral("IdTabla"), idTabla);
}

// For 70,000 bytes it writes 32,768, 32,768 and 4,464, so piezas is 3. Empty data writes no piece
// and leaves an empty file without an error. After a failure, piezas counts the pieces written
// before it and the partial file stays on disk.
Guardado GuardarEnPiezas(const QByteArray& datos, const QString& archivo)
{
    Guardado g;
    QFile f(archivo);
    // Truncate: a larger file saved over keeps none of its old bytes.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        g.error = f.errorString();
        return g;
    }
    for (qint64 desde = 0; desde < datos.size(); desde += kPieza) {
        const qint64 largo = std::min<qint64>(kPieza, datos.size() - desde);
        if (f.write(datos.constData() + desde, largo) != largo) {
            g.error = f.errorString();
            return g;
        }
        ++g.piezas;
    }
    // QFile buffers its writes, so an error such as a full disk may only show up here.
    if (!f.flush()) g.error = f.errorString();
    return g;
}

int Mover(int actual, int paso, int cuantas)
{
    // With no positions the upper bound would be -1, below the lower one, which std::clamp does
    // not allow.
    if (cuantas <= 0) return -1;
    return std::clamp(actual + paso, 0, cuantas - 1);
}

}  // namespace frmCat_ArticulosFotosLogica

namespace frmCat_ArticulosFotosLogica {

// A failed query gives nullopt; a presentation without photos gives an empty vector.
std::optional<std::vector<Imagen>> Imagenes(shell::Llamadas& db, qint64 idPresentacion)
{
    db::RecordSet rs;
    if (!db.consultar(Leer(idPresentacion), rs)) return std::nullopt;
    std::vector<Imagen> imagenes;
    for (; !rs.eof(); rs.next())
        imagenes.push_back({rs.field(QStringLiteral("IdTabla")).toVariant().toLongLong(), rs.field(QStringLiteral("Picture")).toBytes()});
    return imagenes;
}

std::optional<qint64> AgregarImagen(shell::Llamadas& db, qint64 idPresentacion, const std::function<std::optional<QString>()>& pedirArchivo)
{
    // Checked before the picker opens, so a user without the right is never asked for a file.
    if (!shell::TienePermiso(db, QStringLiteral("X07"))) return std::nullopt;
    const auto archivo = pedirArchivo();
    if (!archivo) return std::nullopt;
    if (!TamanoPermitido(QFileInfo(*archivo).size())) {
        Funciones::MostrarError(kMuyGrande);
        return std::nullopt;
    }
    QFile f(*archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        Funciones::MostrarError(f.errorString());
        return std::nullopt;
    }
    db::RecordSet rs;
    if (!db.grabar(Agregar(idPresentacion, f.readAll()), rs)) return std::nullopt;
    return rs.field(QStringLiteral("IdTabla")).toVariant().toLongLong();
}

bool RetirarImagen(shell::Llamadas& db, std::optional<qint64> idTabla)
{
    if (!shell::TienePermiso(db, QStringLiteral("X07"))) return false;
    // Without an IdTabla the answer is false and nothing is sent to the database.
    return idTabla && db.grabar(Retirar(*idTabla));
}

}  // namespace frmCat_ArticulosFotosLogica

#include "customers/frmcat_clientesdirecciones_logica.h"

namespace frmCat_ClientesDireccionesLogica {

bool EsGuatemala(const QString& idPais)
{
    return idPais.trimmed().compare(QLatin1String("GT"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> Revisar(const Direccion& d)
{
    if (EsGuatemala(d.idPais)) {
        if (d.idEstado.isEmpty()) return QStringLiteral("Debe seleccionar un estado/depto.");
        if (d.idCiudad.isEmpty()) return QStringLiteral("Debe seleccionar una ciudad");
    }
    if (d.linea1.size() <= 5) return QStringLiteral("La direccion es Obligatoria");
    return std::nullopt;
}

QString CodigoPostal(const Direccion& d)
{
    return EsGuatemala(d.idPais) ? d.idCiudad : d.cp;
}

db::Statement SentenciaLeer(const QString& tipo, const QString& idCliente, const QString& idDireccion)
{
    if (tipo == QLatin1String("P"))
        return db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("01"))
            .text(QStringLiteral("IdCliente"), idCliente);
    return db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("05"))
        .integer(QStringLiteral("IdDireccion"), idDireccion.toLongLong());
}

db::Statement SentenciaGrabar(const Direccion& d, const QString& tipo, bool nueva, const QString& idDireccion,
                              const QString& idCliente, const QString& usuario)
{
    const QString estado = d.activa ? QStringLiteral("A") : QStringLiteral("I");
    db::Statement s = db::Statement::opcion(QStringLiteral("xopSetClientesDirecciones"), QStringLiteral("01"));
    if (tipo != QLatin1String("P")) {
        if (nueva) {
            s = db::Statement::opcion(QStringLiteral("xopSetClientesDirecciones"), QStringLiteral("02"));
        } else {
            s = db::Statement::opcion(QStringLiteral("xopSetClientesDirecciones"), QStringLiteral("03"));
            s.integer(QStringLiteral("IdDireccion"), idDireccion.toLongLong());
        }
        s.text(QStringLiteral("Estado"), estado);
    }
    return s.text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("Linea1"), d.linea1)
        .text(QStringLiteral("Linea2"), d.linea2)
        .text(QStringLiteral("IdPais"), d.idPais)
        .text(QStringLiteral("IdEstado"), d.idEstado)
        .text(QStringLiteral("IdCiudad"), d.idCiudad)
        .text(QStringLiteral("Cp"), CodigoPostal(d))
        .text(QStringLiteral("IdUsuario"), usuario);
}

}  // namespace frmCat_ClientesDireccionesLogica

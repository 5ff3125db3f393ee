#include "customers/frmcat_carteras_logica.h"

#include "platform/xlsx.h"

namespace frmCat_CarterasLogica {

QStringList Titulos()
{
    return {QStringLiteral("Codigo"),          QStringLiteral("Cliente"),         QStringLiteral("Nit"),
            QStringLiteral("Codigo Vendedor"), QStringLiteral("Nombre Vendedor"), QStringLiteral("Direccion"),
            QStringLiteral("Telefono"),        QStringLiteral("email"),           QStringLiteral("Contacto"),
            QStringLiteral("Enc. Pagos"),      QStringLiteral("Gte. Financiero"), QStringLiteral("Gte. General"),
            QStringLiteral("Dias Credito"),    QStringLiteral("Limite Credito"),  QStringLiteral("Fax/Registro")};
}

QStringList Campos()
{
    return {QStringLiteral("IdCliente"), QStringLiteral("Cliente"),   QStringLiteral("Nit"),        QStringLiteral("IdVendedor"),
            QStringLiteral("Vendedor"),  QStringLiteral("Direccion"), QStringLiteral("Telefono"),   QStringLiteral("Mail"),
            QStringLiteral("Contacto"),  QStringLiteral("Pagos"),     QStringLiteral("Financiero"), QStringLiteral("General"),
            QStringLiteral("Dias"),      QStringLiteral("Limite"),    QStringLiteral("Fax")};
}

db::Statement Cartera(const QString& cliente, const QString& idVendedor, const QString& nit)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedoresCarteras"), QStringLiteral("01"))
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .text(QStringLiteral("Cliente"), cliente)
        .text(QStringLiteral("Nit"), nit);
}

db::Statement Adicionales(const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedoresCarteras"), QStringLiteral("02")).text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement Reasignar(const QString& idCliente, const QString& idVendedor, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("06"))
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement QuitarAdicional(const QString& idVendedor, const QString& idCliente, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("08"))
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("IdUsuario"), usuario);
}

void ALibro(const QList<QVariantList>& filas, platform::Xlsx& libro)
{
    const QStringList titulos = Titulos();
    for (int c = 0; c < titulos.size(); ++c) libro.setText(0, c, titulos[c]);
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < filas[f].size(); ++c) libro.set(f + 1, c, c < 5 ? QVariant(filas[f][c].toString()) : filas[f][c]);
    libro.columnFormat(0, 4, QStringLiteral("@"));
    libro.bold(0, 0, int(titulos.size()) - 1);
    libro.autoFit(0, int(titulos.size()) - 1);
}

QString PreguntaEliminar(const QString& codigo, const QString& nombre)
{
    return QStringLiteral("Desea eliminar el vendedor: ") + codigo + QStringLiteral(" - ") + nombre +
           QStringLiteral(" del Cliente Seleccionado?");
}

QString TituloAdicionales(const QString& idCliente, const QString& cliente)
{
    return QStringLiteral("Vendedores Adicionales del Cliente:  ") + idCliente + QLatin1Char('-') + cliente;
}

QString AvisoRechazos(const QStringList& rechazos)
{
    return QStringLiteral("No se reasignaron los clientes:\n") + rechazos.join(QLatin1Char('\n'));
}

}  // namespace frmCat_CarterasLogica

/*
 * Searches for customers and converts each record into a row of text columns, then a chosen row
 * into a Cliente. LeerAjustes supplies the two switches that decide which optional columns are
 * filled, and ListarClientes applies them to each record. The column positions are the contract
 * that ties the steps together.
 */
#include "pos/frmmov_poscon_logica.h"

#include "shell/llamadas.h"

namespace frmMov_POSConLogica {

QStringList Titulos()
{
    // The order is fixed: Fila, DeFila and the window's column hiding address these columns by
    // number, so moving a title means changing them all.
    return {QStringLiteral("CODIGO"),          QStringLiteral("CLIENTE"),       QStringLiteral("NIT"),
            QStringLiteral("DIRECCION"),       QStringLiteral("Telefono"),      QStringLiteral("Razon"),
            QStringLiteral("eMail"),           QStringLiteral("Registro"),      QStringLiteral("Giro"),
            QStringLiteral("Perceptor"),       QStringLiteral("IdTipoDocumento"), QStringLiteral("TipoDocumento"),
            QStringLiteral("NumeroDocumento"), QStringLiteral("PostalCode"),    QStringLiteral("Municipio"),
            QStringLiteral("IdActividad"),     QStringLiteral("Actividad")};
}

db::Statement Buscar(const QString& consulta)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("H")).text(QStringLiteral("CONSULTA"), consulta);
}

ui::Fila Fila(db::RecordSet& rs, bool ccf, bool feDocumentos)
{
    auto t = [&rs](const char* c) { return rs.text(QLatin1String(c)); };
    // All 17 places exist from the start, so columns that are not filled stay empty and the later
    // ones keep their positions.
    ui::Fila f(17);
    f[0] = t("TCLIENTE");
    f[1] = t("NOMBRE");
    f[2] = t("NIT");
    f[3] = t("DIRECCION");
    f[4] = t("Telefono");
    f[5] = t("Razon");
    f[6] = t("eMail");
    if (ccf) {
        f[7] = t("Registro");
        // A Null Perceptor is written as "N", which DeFila reads as false.
        f[9] = rs.field(QStringLiteral("Perceptor")).isNull() ? QStringLiteral("N") : t("Perceptor");
        f[13] = t("PostalCode");
        f[14] = t("Municipio");
        f[15] = t("IdActividad");
        f[16] = t("Actividad");
    }
    if (feDocumentos) {
        f[10] = t("FEIdTipoDocumento");
        f[11] = t("FETipoDocumento");
        f[12] = t("FENumeroDocumento");
    }
    return f;
}

Cliente DeFila(const ui::Fila& fila, bool ccf, bool feDocumentos)
{
    // A row shorter than expected yields empty text for the places it lacks instead of an index
    // out of range.
    const auto c = [&fila](int i) { return i < fila.size() ? fila[i] : QString(); };
    Cliente x;
    x.codigo = c(0);
    x.nombre = c(1);
    // The switches must be those the row was filled with: reading with ccf a row filled without it
    // takes the empty column 7 as the tax number.
    x.nit = ccf ? c(7) : c(2);
    x.direccion = c(3);
    x.telefono = c(4);
    x.razon = c(5);
    x.email = c(6);
    if (ccf) {
        x.postalCode = c(13);
        x.municipio = c(14);
        x.idActividad = c(15);
        x.actividad = c(16);
        x.perceptor = c(9) == QLatin1String("S");
    }
    if (feDocumentos) {
        x.idTipoDocumento = c(10);
        x.tipoDocumento = c(11);
        x.numeroDocumento = c(12);
    }
    return x;
}

Ajustes LeerAjustes(shell::Llamadas& db)
{
    Ajustes a;
    // Only an exact "S" turns a setting on; any other value leaves it off.
    a.ccf = shell::LeerParametro(db, QStringLiteral("CCF")) == QLatin1String("S");
    a.feDocumentos = shell::LeerParametro(db, QStringLiteral("FEDocumentos")) == QLatin1String("S");
    return a;
}

std::optional<std::vector<ui::Fila>> ListarClientes(shell::Llamadas& db, const QString& consulta, const Ajustes& a)
{
    db::RecordSet rs;
    if (!db.consultar(Buscar(consulta), rs)) return std::nullopt;
    std::vector<ui::Fila> out;
    for (; !rs.eof(); rs.next()) out.push_back(Fila(rs, a.ccf, a.feDocumentos));
    return out;
}

}  // namespace frmMov_POSConLogica

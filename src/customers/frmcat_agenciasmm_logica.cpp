#include "customers/frmcat_agenciasmm_logica.h"

#include <QStringList>

namespace maxmin {

Falta RevisarFechas(const std::optional<QDate>& inicial, const std::optional<QDate>& final_)
{
    if (!inicial) return {QStringLiteral("Error en Fecha Inicial"), QStringLiteral("FechaInicial")};
    if (!final_) return {QStringLiteral("Error en Fecha Final"), QStringLiteral("FechaFinal")};
    if (*final_ < *inicial) return {QStringLiteral("La fecha final debe ser mayor a la inicial"), QStringLiteral("FechaFinal")};
    return {};
}

QString RevisarPeriodos(int periodos)
{
    if (periodos > kMaximoPeriodos)
        return QStringLiteral("El maximo de peridos posibles de calcular es de 12, cambie su rango de fechas");
    return {};
}

QString Asterisco(int paso)
{
    static constexpr int kEspacios[] = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0};
    const int i = ((paso % 10) + 10) % 10;
    return QString(kEspacios[i], QLatin1Char(' ')) + QLatin1Char('-');
}

QString AvisoCarga()
{
    return QStringList{QStringLiteral("El archivo de Excel debe contener la informacion en la hoja 1"),
                       QStringLiteral("La columna A tomara el codigo de presentacion, en la G el Mínimo"),
                       QStringLiteral("y en la H el Máximo, no se tomaran en cuenta productos con maximo"),
                       QStringLiteral("y minimo en cero, tampoco aquellos cuyo maximo es menor que el minimo,"),
                       QStringLiteral("esta informacion sobreescribe cualquiera existente en la base de datos,"),
                       QStringLiteral("en cuanto el sistema encuentre una celda en blanco se detendra")}
        .join(QLatin1Char('\r'));
}

base::Decimal Numero(const platform::XlsxCell& celda)
{
    if (const auto n = celda.number()) return *n;
    if (celda.kind == platform::XlsxCell::Kind::Text) {
        if (const auto n = base::Decimal::leer(celda.text)) return *n;
    }
    return {};
}

FilaCarga LeerFila(const platform::XlsxSheet& hoja, int fila)
{
    FilaCarga f;
    f.presentacion = Numero(hoja.cell(fila, 0)).entero();
    if (f.presentacion == 0) return f;
    f.minimo = Numero(hoja.cell(fila, 6));
    f.maximo = Numero(hoja.cell(fila, 7));
    f.accion = (f.minimo.esCero() || f.maximo.esCero() || f.maximo < f.minimo) ? FilaCarga::Accion::Saltar : FilaCarga::Accion::Grabar;
    return f;
}

}  // namespace maxmin

#include "printing/impresionfacturas.h"

#include "db/statement.h"
#include "printing/directas/formas.h"
#include "printing/documentos.h"
#include "shell/conexion.h"
#include "ui/messages.h"

#include <QHash>
#include <set>

namespace ImpresionFacturas {

namespace {

const QString kTitulo = QStringLiteral("Facturacion");

struct Registro {
    QHash<int, Formato> formatos;
    Certificador certificador;
    ImpresionPostVenta postVenta;
    PickList pickList;
};

// Touched on the user-interface thread only, as every print is.
Registro& registro()
{
    static Registro r;
    static bool propios = false;
    if (!propios) {
        // This module's own layouts; the others come from their issues' Registrar().
        propios = true;
        FormasDirectas::Registrar();
    }
    return r;
}

QString clave(const QString& serie, int numero)
{
    return serie + QLatin1Char('-') + QString::number(numero);
}

// The codes of the table, by what the dispatcher does with them.
bool esDirecto(int f)
{
    return (f >= 2 && f <= 17) || (f >= 19 && f <= 23) || f == 25 || f == 26 || (f >= 28 && f <= 32) || f == 35 || f == 36;
}

bool esAnunciado(int f)
{
    return f == 98 || f == 99 || f == 100 || f == 110 || f == 112;
}

bool esFel(int f)
{
    static const std::set<int> codigos{109, 113, 114, 115, 125, 150, 247, 248, 249, 255, 256, 257, 258, 259, 260, 302};
    return codigos.contains(f);
}

// The layout a FEL code prints after certification.
int layoutFel(int f)
{
    switch (f) {
    case 258: return 255;
    case 259: return 256;
    case 260: return 257;
    default: return f;
    }
}

class Despacho {
public:
    Despacho(const QString& serie, int numero, const Opciones& o) : o_(o)
    {
        r_.serie = serie;
        r_.numero = numero;
    }

    Resultado ejecutar()
    {
        db::RecordSet rs;
        const auto st = db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("A"))
                            .text(QStringLiteral("SERIE"), r_.serie);
        if (!Funciones::Consultar(st, rs))
            return r_;
        if (rs.rowCount() == 0) {
            Funciones::Mensaje(QStringLiteral("La serie %1 no tiene formato de impresion").arg(r_.serie), kTitulo);
            return r_;
        }
        const double largo = rs.field(QStringLiteral("LARGO")).toDouble();
        r_.formato = rs.field(QStringLiteral("FORMATO")).toInt();
        const bool checkList = rs.text(QStringLiteral("CHECKLIST")) == QLatin1String("S");

        actuar(r_.formato, largo);

        // Whatever happened: a refused certification, a code without a layout, a failed layout.
        if (checkList) {
            const PickList& p = registro().pickList;
            if (p)
                p(r_.serie, r_.numero);
            else
                DocumentosFactura::ImprimirPickList(r_.serie, r_.numero);
        }
        return r_;
    }

private:
    void actuar(int f, double largo)
    {
        if (esDirecto(f))
            return imprimir(f, largo);
        if (f == 38)
            return imprimir(19, largo);
        if (esAnunciado(f)) {
            Funciones::Mensaje(QStringLiteral("Se imprimira la factura No. \n") + clave(r_.serie, r_.numero), kTitulo);
            return imprimir(f, 0);
        }
        if (esFel(f)) {
            if (!certificar())
                return;
            return imprimir(layoutFel(f), 0);
        }
        switch (f) {
        case 10000:
            // Printed uncertified: the invoice stays in the unsigned list.
            return imprimir(249, 0);
        case 53: case 55: case 56: case 57: case 68: case 111:
            return imprimir(53, f);
        case 54:
            return imprimir(54, f);
        case 70: case 90:
            return imprimir(f, 0);
        case 91: case 92: case 80:
            return imprimir(f, 0);
        case 40: case 41: case 42:
            return postVenta(base::Decimal(1));
        case 39: case 311:
            return postVenta(base::Decimal(0));
        case 9999:
            Funciones::Mensaje(QStringLiteral("Se gener\u00f3 el documento: \n") + clave(r_.serie, r_.numero), kTitulo);
            return;
        default:
            Funciones::Mensaje(QStringLiteral("La factura %1 quedo grabada; el formato %2 no imprime documento")
                                   .arg(clave(r_.serie, r_.numero))
                                   .arg(f),
                               kTitulo);
        }
    }

    bool certificar()
    {
        const Certificador& c = registro().certificador;
        if (!c) {
            Funciones::Mensaje(TextoNoDisponible(r_.formato), kTitulo);
            return false;
        }
        // The certifier tells the user why it refused; the invoice stays stored without signature.
        return c(QStringLiteral("FAC"), r_.serie, r_.numero, 0) == -1;
    }

    void postVenta(const base::Decimal& cobrado)
    {
        const ImpresionPostVenta& p = registro().postVenta;
        if (!p) {
            Funciones::Mensaje(TextoNoDisponible(r_.formato), kTitulo);
            return;
        }
        p(r_.serie, r_.numero, base::Decimal(0), cobrado, base::Decimal(0));
    }

    void imprimir(int layout, double argumento)
    {
        const auto it = registro().formatos.constFind(layout);
        if (it == registro().formatos.constEnd() || !*it) {
            Funciones::Mensaje(TextoNoDisponible(r_.formato), kTitulo);
            return;
        }
        Llamada llamada{r_.serie, r_.numero, argumento, r_.formato, o_.enEmision};
        try {
            const Impresion i = (*it)(llamada);
            r_.impresa = true;
            r_.lineas = i.lineas;
            r_.capacidad = i.capacidad;
        } catch (const std::exception& e) {
            AvisarNoImpresa(r_.serie, r_.numero, QString::fromStdString(e.what()));
        }
    }

    Opciones o_;
    Resultado r_;
};

}  // namespace

void RegistrarFormato(int formato, Formato layout)
{
    if (layout)
        registro().formatos.insert(formato, std::move(layout));
    else
        registro().formatos.remove(formato);
}

bool FormatoRegistrado(int formato)
{
    return registro().formatos.contains(formato);
}

void FijarCertificador(Certificador certificador)
{
    registro().certificador = std::move(certificador);
}

void FijarImpresionPostVenta(ImpresionPostVenta imprimir)
{
    registro().postVenta = std::move(imprimir);
}

void FijarPickList(PickList pickList)
{
    registro().pickList = std::move(pickList);
}

QString Resultado::avisoLineas() const
{
    return QStringLiteral("La factura %1 tiene %2 lineas y la forma admite %3").arg(clave(serie, numero)).arg(lineas).arg(capacidad);
}

Resultado ImprimirFactura(const QString& serie, int numero, const Opciones& opciones)
{
    return Despacho(serie, numero, opciones).ejecutar();
}

void AvisarLineas(const Resultado& resultado)
{
    if (resultado.excedida())
        Funciones::Mensaje(resultado.avisoLineas(), kTitulo);
}

QString TextoNoImpresa(const QString& serie, int numero, const QString& motivo)
{
    return QStringLiteral("La factura %1 quedo grabada pero no se imprimio: %2. Reimprimala desde Consulta de Facturas")
        .arg(clave(serie, numero), motivo);
}

void AvisarNoImpresa(const QString& serie, int numero, const QString& motivo)
{
    Funciones::Mensaje(TextoNoImpresa(serie, numero, motivo), kTitulo, ui::Icon::Warning);
}

QString TextoNoDisponible(int formato)
{
    return QStringLiteral("El formato de impresion %1 no esta disponible en esta version").arg(formato);
}

}  // namespace ImpresionFacturas

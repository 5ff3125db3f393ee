#include "catalog/frmcat_lotesdocumentos.h"

#include "base/globales.h"
#include "platform/abrir.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

using namespace LotesDocumentos;

namespace {

using Columna = ui::ColumnaFila<Documento>;

QList<Columna> columnas(const std::function<bool(Documento&, bool)>& marcar)
{
    const auto fondo = [](const Documento& d) -> QVariant {
        const QColor c = ColorVence(d.estado);
        return c.isValid() ? QVariant(QBrush(c)) : QVariant();
    };
    const auto texto = [fondo](const char* titulo, QString Documento::*campo) {
        return Columna{QLatin1String(titulo), [campo](const Documento& d) { return d.*campo; }, {}, {}, {}, {}, {}, {}, {}, fondo};
    };
    return {Columna{QStringLiteral("IdDocumento"), [](const Documento& d) { return QString::number(d.id); }, {}, {}, {}, {}, {}, {}, {}, fondo},
            texto("Nombre", &Documento::direccion),
            Columna{QStringLiteral("PDT"), [](const Documento&) { return QString(); }, {}, {}, {}, {}, {},
                    [](const Documento& d) { return d.predeterminado; }, marcar, fondo},
            texto("Tipo Documento", &Documento::tipoDocumento),
            texto("Proveedor", &Documento::proveedor),
            texto("Tipo Articulo", &Documento::tipoArticulo),
            texto("Descripcion", &Documento::descripcion),
            texto("Usuario", &Documento::usuario),
            texto("Fecha", &Documento::fecha),
            texto("oLink", &Documento::oLink),
            texto("Vence", &Documento::vence),
            texto("Notas", &Documento::notas)};
}


}  // namespace

frmCat_LotesDocumentos* frmCat_LotesDocumentos::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_LotesDocumentos(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_LotesDocumentos::frmCat_LotesDocumentos(const Apertura& a)
    : apertura_(a), vsData_(this, "vsData", columnas([this](Documento& d, bool marcada) {
                                 if (!MarcarPredeterminado(shell::Llamadas::Reales(), apertura_.propietario, d.id, marcada)) return false;
                                 d.predeterminado = marcada;
                                 return true;
                             }))
{
    setObjectName(QStringLiteral("frmCat_LotesDocumentos"));
    setWindowTitle(a.titulo.isEmpty() ? QStringLiteral("Documentos") : a.titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.clave);
    const auto accion = [this](const char* clave) { return [this, clave] { Accion(QLatin1String(clave)); }; };
    QToolBar* toolbar = ui::barraAcciones(this, "Toolbar1",
                                          {{QStringLiteral("N"), QStringLiteral("Nuevo"), QStringLiteral("Agregar Rango"), {}, accion("N")},
                                           {QStringLiteral("M"), QStringLiteral("Modificar"), QStringLiteral("Modificar Rango"), {}, accion("M")},
                                           {QStringLiteral("E"), QStringLiteral("Eliminar"), QStringLiteral("Eliminar Rango"), {}, accion("E")},
                                           {QStringLiteral("T"), QStringLiteral("TIpos"), QStringLiteral("Tipos de Documento"), {}, accion("T")},
                                           {QStringLiteral("S"), QStringLiteral("Salir"), QStringLiteral("Menu Principal"), {}, accion("S")}});
    QTableView* vista = vsData_.vista();
    vista->horizontalHeader()->setStretchLastSection(false);
    // The default certificate belongs to batches only.
    vista->setColumnHidden(2, a.propietario != Propietario::Lote);
    auto* hint = ui::control<QLabel>(this, "lHint", QStringLiteral("** Presione doble click en el documento para visualizarlo."));
    QVBoxLayout* cuerpo = ui::cuerpoLista(this, toolbar);
    cuerpo->addWidget(vista, 1);
    cuerpo->addWidget(hint);
    resize(900, 420);

    connect(vista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        const Documento* d = vsData_.modelo()->fila(i.row());
        if (!d || i.column() == 2) return;
        if (!d->direccion.isEmpty()) platform::AbrirArchivo(d->direccion);
    });
}

bool frmCat_LotesDocumentos::configurada()
{
    const auto falta = SinConfiguracion(Sesion::gXHttp, Sesion::gXFtp);
    if (!falta) return true;
    Funciones::MostrarError(*falta);
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return false;
}

void frmCat_LotesDocumentos::alAbrir()
{
    if (configurada()) GetDataDocs();
}

void frmCat_LotesDocumentos::alReactivar()
{
    if (configurada()) GetDataDocs();
}

void frmCat_LotesDocumentos::GetDataDocs()
{
    vsData_.mostrar(Listar(shell::Llamadas::Reales(), apertura_.propietario, apertura_.clave, Sesion::gXHttp).value_or(std::vector<Documento>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_LotesDocumentos::Accion(const QString& clave)
{
    if (clave == QLatin1String("S")) {
        close();
        return;
    }
    shell::Llamadas& db = shell::Llamadas::Reales();
    if (!PuedeCambiar(db)) return;
    const Documento* d = vsData_.elegida();
    if (clave == QLatin1String("N") || (clave == QLatin1String("M") && d)) {
        const bool nuevo = clave == QLatin1String("N");
        auto* w = frmCat_LotesDocumentosData::Abrir(
            this, {.nuevo = nuevo, .propietario = apertura_.propietario, .clave = apertura_.clave, .idDocumento = nuevo ? 0 : d->id});
        connect(w, &frmCat_LotesDocumentosData::grabado, this, &frmCat_LotesDocumentos::GetDataDocs);
    } else if (clave == QLatin1String("E")) {
        if (d && EliminarDocumento(db, d->id, Sesion::gIdUsuario)) GetDataDocs();
    } else if (clave == QLatin1String("T")) {
        frmCat_LotesDocumentosTipos::Abrir(this, {.propietario = apertura_.propietario});
    }
}

frmCat_LotesDocumentosTipos* frmCat_LotesDocumentosTipos::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_LotesDocumentosTipos(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_LotesDocumentosTipos::frmCat_LotesDocumentosTipos(const Apertura& a)
    : apertura_(a),
      lvData_(this, "lvData",
              {{QStringLiteral("IdTipoDocumento"), [](const Tipo& t) { return QString::number(t.id); }},
               {QStringLiteral("Tipo Documento"), [](const Tipo& t) { return t.nombre; }}})
{
    setObjectName(QStringLiteral("frmCat_LotesDocumentosTipos"));
    setWindowTitle(QStringLiteral("Tipos de Documentos"));
    setAttribute(Qt::WA_DeleteOnClose);
    const auto accion = [this](const char* clave) { return [this, clave] { Accion(QLatin1String(clave)); }; };
    QToolBar* toolbar = ui::barraAcciones(this, "Toolbar1",
                                          {{QStringLiteral("N"), QStringLiteral("Nuevo"), QStringLiteral("Agregar Registro"), {}, accion("N")},
                                           {QStringLiteral("M"), QStringLiteral("Modificar"), QStringLiteral("Modificar Registro"), {}, accion("M")},
                                           {QStringLiteral("E"), QStringLiteral("Eliminar"), QStringLiteral("Eliminar Registro"), {}, accion("E")},
                                           {QStringLiteral("S"), QStringLiteral("Salir"), QStringLiteral("Menu Principal"), {}, accion("S")}});
    ui::cuerpoLista(this, toolbar, false)->addWidget(lvData_.vista(), 1);
    resize(420, 360);
}

void frmCat_LotesDocumentosTipos::Llenar()
{
    lvData_.mostrar(Tipos(shell::Llamadas::Reales(), apertura_.propietario).value_or(std::vector<Tipo>{}));
    lvData_.vista()->ajustarColumnas();
}

void frmCat_LotesDocumentosTipos::Accion(const QString& clave)
{
    shell::Llamadas& db = shell::Llamadas::Reales();
    const Tipo* t = lvData_.elegida();
    bool cambio = false;
    if (clave == QLatin1String("N")) {
        cambio = NuevoTipo(db, apertura_.propietario, Sesion::gIdUsuario);
    } else if (clave == QLatin1String("M")) {
        cambio = t && CambiarTipo(db, apertura_.propietario, *t, Sesion::gIdUsuario);
    } else if (clave == QLatin1String("E")) {
        cambio = t && EliminarTipo(db, *t);
    } else if (clave == QLatin1String("S")) {
        close();
        return;
    }
    if (cambio) Llenar();
}

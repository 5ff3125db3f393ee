#include "catalog/frmcat_seriesfacturasresoluciones.h"

#include "base/globales.h"
#include "shell/llamadas.h"
#include "ui/cajafecha.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_SeriesFacturasResolucionesLogica;

frmCat_SeriesFacturasResolucionesCon* frmCat_SeriesFacturasResolucionesCon::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_SeriesFacturasResolucionesCon(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_SeriesFacturasResolucionesCon::frmCat_SeriesFacturasResolucionesCon(const Apertura& a)
    : apertura_(a),
      vsData_(this, "vsData",
              {{QStringLiteral("idResolucion"), [](const Resolucion& r) { return QString::number(r.id); }},
               {QStringLiteral("Inicial"), [](const Resolucion& r) { return r.inicial; }},
               {QStringLiteral("Final"), [](const Resolucion& r) { return r.final_; }},
               {QStringLiteral("Fecha Inicial"), [](const Resolucion& r) { return r.fechaInicial; }},
               {QStringLiteral("Fecha Final"), [](const Resolucion& r) { return r.fechaFinal; }},
               {QStringLiteral("Estado"), [](const Resolucion& r) { return r.estado; }}})
{
    setObjectName(QStringLiteral("frmCat_SeriesFacturasResolucionesCon"));
    setWindowTitle(Titulo(a.serie));
    setAttribute(Qt::WA_DeleteOnClose);

    const auto accion = [this](const char* clave) { return [this, clave] { Accion(QLatin1String(clave)); }; };
    QToolBar* toolbar = ui::barraAcciones(
        this, "Toolbar1",
        {{QStringLiteral("N"), QStringLiteral("Agregar"), QStringLiteral("Agregar Resolucion"), {}, accion("N")},
         {QStringLiteral("M"), QStringLiteral("Modificar"), QStringLiteral("Modificar Resolucion"), {}, accion("M")},
         {QStringLiteral("E"), QStringLiteral("Eliminar"), QStringLiteral("Eliminar Resolucion"), {}, accion("E")},
         {QStringLiteral("S"), QStringLiteral("Salir"), QStringLiteral("Regresar a Series"), {}, accion("S")}});
    auto* serie = ui::control<QLabel>(this, "Serie", a.serie);
    auto* tipo = ui::control<QLabel>(this, "Tipo", a.tipo);
    QFont negrita = serie->font();
    negrita.setBold(true);
    serie->setFont(negrita);

    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(new QLabel(QStringLiteral("Serie:"), this));
    cabeza->addWidget(serie);
    cabeza->addSpacing(16);
    cabeza->addWidget(new QLabel(QStringLiteral("Tipo:"), this));
    cabeza->addWidget(tipo);
    cabeza->addStretch();
    QVBoxLayout* cuerpo = ui::cuerpoLista(this, toolbar);
    cuerpo->addLayout(cabeza);
    cuerpo->addWidget(vsData_.vista(), 1);
    resize(560, 340);
    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Accion(QStringLiteral("M")); });
}

void frmCat_SeriesFacturasResolucionesCon::Llenar()
{
    setWindowTitle(Titulo(apertura_.serie));
    vsData_.mostrar(Listar(shell::Llamadas::Reales(), apertura_.serie, apertura_.tipo).value_or(std::vector<Resolucion>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_SeriesFacturasResolucionesCon::abrirEditor(std::optional<qint64> id)
{
    auto* w = frmCat_SeriesFacturasResolucionesData::Abrir(this, {.id = id, .serie = apertura_.serie, .tipo = apertura_.tipo});
    connect(w, &frmCat_SeriesFacturasResolucionesData::grabado, this, &frmCat_SeriesFacturasResolucionesCon::Llenar);
}

void frmCat_SeriesFacturasResolucionesCon::Accion(const QString& clave)
{
    const Resolucion* r = vsData_.elegida();
    if (clave == QLatin1String("N")) {
        abrirEditor(std::nullopt);
    } else if (clave == QLatin1String("M")) {
        if (r) abrirEditor(r->id);
    } else if (clave == QLatin1String("E")) {
        if (r && Eliminar(shell::Llamadas::Reales(), r->id, apertura_.serie, Sesion::gIdUsuario)) Llenar();
    } else if (clave == QLatin1String("S")) {
        close();
    }
}

frmCat_SeriesFacturasResolucionesData* frmCat_SeriesFacturasResolucionesData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_SeriesFacturasResolucionesData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_SeriesFacturasResolucionesData::frmCat_SeriesFacturasResolucionesData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_SeriesFacturasResolucionesData"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Titulo(a.serie));

    auto* serie = ui::control<QLabel>(this, "Serie", a.serie);
    auto* tipo = ui::control<QLabel>(this, "Tipo", a.tipo);
    auto registrar = [this](auto* c) {
        campos_.insert(c->objectName(), c);
        return c;
    };
    auto digitos = [this, registrar](const char* nombre) {
        auto* c = registrar(ui::control<QLineEdit>(this, nombre));
        c->setMaxLength(9);
        ui::FiltrarSoloDigitos(c);
        ui::SeleccionarAlEntrar(c);
        return c;
    };
    auto texto = [this, registrar](const char* nombre, int largo) {
        auto* c = registrar(ui::control<QLineEdit>(this, nombre));
        c->setMaxLength(largo);
        ui::SeleccionarAlEntrar(c);
        return c;
    };
    establecimiento_ = texto("Establecimiento", 3);
    pEmision_ = texto("PEmision", 3);
    codigoDoc_ = texto("CodigoDoc", 2);
    inicial_ = digitos("Inicial");
    final_ = digitos("Final");
    fechaInicial_ = registrar(ui::control<ui::CajaFecha>(this, "fechaInicial"));
    fechaFinal_ = registrar(ui::control<ui::CajaFecha>(this, "fechaFinal"));
    alarma1_ = digitos("Alarma1");
    alarma2_ = digitos("Alarma2");
    cai_ = texto("CAI", 60);
    activa_ = ui::control<QRadioButton>(this, "opActiva", QStringLiteral("Activa"));
    inactiva_ = ui::control<QRadioButton>(this, "opInactiva", QStringLiteral("Inactiva"));
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Lineas);
    grabar_ = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    grabar_->setAutoDefault(false);
    salir->setAutoDefault(false);

    auto* g = new QGridLayout;
    auto fila = [this, g](int r, int c, const QString& caption, QWidget* w) {
        g->addWidget(new QLabel(caption, this), r, c);
        g->addWidget(w, r, c + 1);
    };
    fila(0, 0, QStringLiteral("Serie:"), serie);
    fila(0, 2, QStringLiteral("Tipo:"), tipo);
    fila(1, 0, QStringLiteral("No. Establecimiento:"), establecimiento_);
    fila(2, 0, QStringLiteral("Punto de Emision:"), pEmision_);
    fila(3, 0, QStringLiteral("Código de Documento:"), codigoDoc_);
    fila(1, 2, QStringLiteral("Correlativo Inicial:"), inicial_);
    fila(2, 2, QStringLiteral("Correlativo Final:"), final_);
    fila(3, 2, QStringLiteral("Fecha de Recepción:"), fechaInicial_);
    fila(4, 2, QStringLiteral("Fecha Límite Emisión:"), fechaFinal_);
    fila(4, 0, QStringLiteral("Alarma de Correlativo:"), alarma1_);
    fila(5, 0, QStringLiteral("Alarma Dias Faltantes:"), alarma2_);
    g->addWidget(new QLabel(QStringLiteral("CAI:"), this), 6, 0);
    g->addWidget(cai_, 6, 1, 1, 3);
    auto* estado = new QHBoxLayout;
    estado->addWidget(activa_);
    estado->addWidget(inactiva_);
    estado->addStretch();
    g->addWidget(new QLabel(QStringLiteral("Estado:"), this), 7, 0);
    g->addLayout(estado, 7, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(auditoria_, 1);
    auto* botones = new QVBoxLayout;
    botones->addStretch();
    botones->addWidget(grabar_);
    botones->addWidget(salir);
    pie->addLayout(botones);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(g);
    lay->addLayout(pie);
    resize(600, 340);

    ui::EnterAvanza(this);
    connect(grabar_, &QPushButton::clicked, this, &frmCat_SeriesFacturasResolucionesData::Grabar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
}

void frmCat_SeriesFacturasResolucionesData::alAbrir()
{
    if (apertura_.id)
        cargar();
    else
        activa_->setChecked(true);
}

void frmCat_SeriesFacturasResolucionesData::cargar()
{
    const Lectura l = Leer(shell::Llamadas::Reales(), *apertura_.id);
    if (!l.leida) return;
    if (!l.registro) {
        grabar_->setEnabled(false);
        return;
    }
    const Registro& r = *l.registro;
    inicial_->setText(r.v.inicial);
    final_->setText(r.v.final_);
    fechaInicial_->setFecha(r.fechaInicial);
    fechaFinal_->setFecha(r.fechaFinal);
    alarma1_->setText(r.v.alarma1);
    alarma2_->setText(r.v.alarma2);
    establecimiento_->setText(r.v.establecimiento);
    pEmision_->setText(r.v.pEmision);
    codigoDoc_->setText(r.v.codigoDoc);
    cai_->setText(r.v.cai);
    (r.v.activa ? activa_ : inactiva_)->setChecked(true);
    auditoria_->mostrar(r.auditoria);
    grabar_->setEnabled(r.modifica);
}

Valores frmCat_SeriesFacturasResolucionesData::valores() const
{
    Valores v;
    v.inicial = inicial_->text();
    v.final_ = final_->text();
    v.alarma1 = alarma1_->text();
    v.alarma2 = alarma2_->text();
    v.establecimiento = establecimiento_->text();
    v.pEmision = pEmision_->text();
    v.codigoDoc = codigoDoc_->text();
    v.cai = cai_->text();
    v.fechaInicial = fechaInicial_->fecha();
    v.fechaFinal = fechaFinal_->fecha();
    v.activa = activa_->isChecked();
    return v;
}

void frmCat_SeriesFacturasResolucionesData::Grabar()
{
    const Guardado g = frmCat_SeriesFacturasResolucionesLogica::Grabar(shell::Llamadas::Reales(), valores(), apertura_.id,
                                                                       apertura_.serie, apertura_.tipo, Sesion::gIdUsuario);
    if (g.aviso) {
        Funciones::MostrarError(g.aviso->texto);
        if (QWidget* w = campos_.value(g.aviso->control)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!g.grabado) return;
    emit grabado(apertura_.id ? QString::number(*apertura_.id) : QString());
    close();
}

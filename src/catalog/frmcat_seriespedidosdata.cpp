#include "catalog/frmcat_seriespedidosdata.h"

#include "base/globales.h"
#include "catalog/frmcat_seriespedidosdata_logica.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace frmCat_SeriesPedidosDataLogica;

frmCat_SeriesPedidosData* frmCat_SeriesPedidosData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_SeriesPedidosData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_SeriesPedidosData::frmCat_SeriesPedidosData(const Apertura& a) : nuevo_(a.nuevo), serieAbierta_(a.nuevo ? QString() : a.serie)
{
    setObjectName(QStringLiteral("frmCat_SeriesPedidosData"));
    setWindowTitle(QStringLiteral("Series Pedidos"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto caja = [this](const char* nombre, int largo) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        campos_.insert(c->objectName(), c);
        c->setMaxLength(largo);
        ui::SeleccionarAlEntrar(c);
        return c;
    };
    serie_ = caja("Serie", 10);
    ui::FiltrarMayusculas(serie_);
    descripcion_ = caja("Descripcion", 100);
    lineas_ = caja("Lineas", 4);
    ui::FiltrarSoloDigitos(lineas_);
    largo_ = caja("Largo", 7);
    ui::FiltrarNumero(largo_);
    maxD_ = caja("MaxD", 6);
    ui::FiltrarNumero(maxD_);
    formato_ = ui::control<QComboBox>(this, "Formato");
    campos_.insert(formato_->objectName(), formato_);
    Funciones::PrepararCombo(formato_);
    tipo_ = ui::control<QComboBox>(this, "Tipo");
    campos_.insert(tipo_->objectName(), tipo_);
    Funciones::PrepararCombo(tipo_);
    Funciones::AgregarFilaCombo(tipo_, QStringLiteral("Punto de Venta"), QStringLiteral("POS"));
    Funciones::AgregarFilaCombo(tipo_, QStringLiteral("Pedido, Autrozación y Venta"), QStringLiteral("VTA"));
    reservas_ = ui::control<QCheckBox>(this, "Reservas");
    chkMaxD_ = ui::control<QCheckBox>(this, "chkMaxD");
    auto* nota = ui::control<QLabel>(
        this, "lNotaLineas",
        QStringLiteral("Esto es basado en la cantidad de productos que le caben al formato de la factura, tomar en cuenta ya que "
                       "un mal registro puede afectar en una factura mal impresa, para casos de impresion en ticket colocar 999."));
    nota->setWordWrap(true);
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Lineas);
    auto* grabar = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    grabar->setAutoDefault(false);
    salir->setAutoDefault(false);

    auto* g = new QGridLayout;
    auto fila = [this, g](int r, const QString& caption, QWidget* w) {
        g->addWidget(new QLabel(caption, this), r, 0);
        g->addWidget(w, r, 1);
    };
    fila(0, QStringLiteral("Serie:"), serie_);
    fila(1, QStringLiteral("Descripcion:"), descripcion_);
    fila(2, QStringLiteral("Lineas de Producto:"), lineas_);
    g->addWidget(nota, 3, 1);
    fila(4, QStringLiteral("Largo en Pulgadas:"), largo_);
    fila(5, QStringLiteral("Formato Impresion:"), formato_);
    fila(6, QStringLiteral("Tipo de Serie:"), tipo_);
    fila(7, QStringLiteral("Elimina Reservas:"), reservas_);
    fila(8, QStringLiteral("Control de Descuentos:"), chkMaxD_);
    fila(9, QStringLiteral("% Maximo Autorizado:"), maxD_);
    g->setColumnStretch(1, 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(auditoria_, 1);
    auto* botones = new QVBoxLayout;
    botones->addStretch();
    botones->addWidget(grabar);
    botones->addWidget(salir);
    pie->addLayout(botones);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(g);
    lay->addStretch();
    lay->addLayout(pie);
    resize(520, 460);

    ui::EnterAvanza(this);
    connect(grabar, &QPushButton::clicked, this, &frmCat_SeriesPedidosData::Grabar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
}

void frmCat_SeriesPedidosData::alAbrir()
{
    // The record is read once: a return from another window keeps what the user typed.
    Funciones::LlenarCombo(formato_, QStringLiteral("Descripcion"), QStringLiteral("IdFormato"), SentenciaFormatos());
    if (SerieUnica(shell::Llamadas::Reales())) {
        descripcion_->setEnabled(false);
        tipo_->setEnabled(false);
    }
    if (!nuevo_) cargar();
}

void frmCat_SeriesPedidosData::cargar()
{
    serie_->setText(serieAbierta_);
    serie_->setReadOnly(true);
    const Lectura l = Leer(shell::Llamadas::Reales(), serieAbierta_);
    if (!l.registro) return;
    const Registro& r = *l.registro;
    descripcion_->setText(r.v.descripcion);
    lineas_->setText(r.v.lineas);
    largo_->setText(r.v.largo);
    ui::mostrarEnCombo(formato_, r.v.formato, r.dFormato);
    ui::mostrarEnCombo(tipo_, r.v.tipo, r.dTipo);
    reservas_->setChecked(r.v.reservas);
    chkMaxD_->setChecked(r.v.maxDEnabled);
    maxD_->setText(r.v.maxD);
    if (!r.modificaTipo) tipo_->setEnabled(false);
    auditoria_->mostrar(r.auditoria);
}

void frmCat_SeriesPedidosData::Grabar()
{
    Valores v;
    v.serie = serie_->text();
    v.descripcion = descripcion_->text();
    v.lineas = lineas_->text();
    v.largo = largo_->text();
    v.formato = Funciones::CodigoCombo(formato_);
    v.tipo = Funciones::CodigoCombo(tipo_);
    v.maxD = maxD_->text();
    v.reservas = reservas_->isChecked();
    v.maxDEnabled = chkMaxD_->isChecked();
    const Guardado g = frmCat_SeriesPedidosDataLogica::Grabar(shell::Llamadas::Reales(), v, nuevo_, Sesion::gIdUsuario);
    if (g.aviso) {
        Funciones::MostrarError(g.aviso->texto);
        if (QWidget* w = campos_.value(g.aviso->control)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!g.grabado) return;
    emit grabado(v.serie);
    close();
}

/*
 * Edits one order series, new or existing, in a single window. The constructor only builds and
 * lays out the controls; the first show fills the format list, applies the SFUnica lock and, for
 * an existing series, has the stored record read into the controls. Saving runs the other way: the
 * controls are gathered into a Valores, checked by Revisar and sent as the statement that
 * SentenciaGrabar builds. A successful save refreshes the series list when that is the window this
 * one was opened from, and then closes.
 */
#include "catalog/frmcat_seriespedidosdata.h"

#include "base/globales.h"
#include "catalog/comun.h"
#include "catalog/frmcat_seriespedidos.h"
#include "catalog/frmcat_seriespedidosdata_logica.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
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

// For a new series the tag is ignored and serieAbierta_ stays empty; otherwise the tag is the code
// of the series to read.
frmCat_SeriesPedidosData::frmCat_SeriesPedidosData(const shell::ArgumentosVentana& a)
    : origen_(a.origen), nuevo_(a.nuevo), serieAbierta_(a.nuevo ? QString() : a.tag)
{
    setObjectName(QStringLiteral("frmCat_SeriesPedidosData"));
    setWindowTitle(QStringLiteral("Series Pedidos"));
    setAttribute(Qt::WA_DeleteOnClose);

    // Grabar looks a control up by its object name, so the names used here must match those
    // Revisar puts in Aviso::control.
    auto caja = [this](const char* nombre, int largo) {
        auto* c = ui::control<QLineEdit>(this, nombre);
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
    Funciones::PrepararCombo(formato_);
    tipo_ = ui::control<QComboBox>(this, "Tipo");
    Funciones::PrepararCombo(tipo_);
    // The second text is the code that gets saved as Tipo, the first is only what the user reads.
    Funciones::AgregarFilaCombo(tipo_, QStringLiteral("Punto de Venta"), QStringLiteral("POS"));
    Funciones::AgregarFilaCombo(tipo_, QStringLiteral("Pedido, Autrozación y Venta"), QStringLiteral("VTA"));
    reservas_ = ui::control<QCheckBox>(this, "Reservas");
    chkMaxD_ = ui::control<QCheckBox>(this, "chkMaxD");
    auto* nota = ui::control<QLabel>(
        this, "lNotaLineas",
        QStringLiteral("Esto es basado en la cantidad de productos que le caben al formato de la factura, tomar en cuenta ya que "
                       "un mal registro puede afectar en una factura mal impresa, para casos de impresion en ticket colocar 999."));
    nota->setWordWrap(true);
    auditoria_ = new catalog::PanelAuditoria(this);
    auto* grabar = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    // In a dialog an auto-default button can be pressed by Enter from another field, which would
    // clash with the Enter handling installed at the end.
    grabar->setAutoDefault(false);
    salir->setAutoDefault(false);

    auto* g = new QGridLayout;
    // Puts the caption in column 0 and the control in column 1. Row 3 has no caption: it holds the
    // note, right under the box it explains.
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

void frmCat_SeriesPedidosData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // The record is read once: a return from another window keeps what the user typed.
    if (abierta_) return;
    // Set before the reads, so a read that fails is not tried again on a later show.
    abierta_ = true;
    // Has to come before cargar(), which selects the stored format in this list.
    Funciones::LlenarCombo(formato_, QStringLiteral("Descripcion"), QStringLiteral("IdFormato"), SentenciaFormatos());
    // Applies to new and existing series alike. cargar() may lock the type as well, but nothing
    // here enables it again.
    if (Funciones::LeerParametro(QStringLiteral("SFUnica")) == QLatin1String("S")) {
        descripcion_->setEnabled(false);
        tipo_->setEnabled(false);
    }
    if (!nuevo_) cargar();
}

void frmCat_SeriesPedidosData::cargar()
{
    serie_->setText(serieAbierta_);
    // The code tells the server which series to change, so it cannot be edited once the series
    // exists.
    serie_->setReadOnly(true);
    db::RecordSet rs;
    const auto s = db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("05"))
                       .text(QStringLiteral("Serie"), serieAbierta_);
    if (!Funciones::Consultar(s, rs)) return;
    if (rs.eof()) {
        Funciones::MostrarError(QStringLiteral("La serie ") + serieAbierta_ + QStringLiteral(" no existe"));
        return;
    }
    descripcion_->setText(rs.text(QStringLiteral("Descripcion")));
    lineas_->setText(rs.text(QStringLiteral("Lineas")));
    largo_->setText(Monto(rs.text(QStringLiteral("Largo"))));
    // The stored name goes along with the code, so a format or type that the list lacks can still
    // be shown.
    catalog::Elegir(formato_, rs.text(QStringLiteral("Formato")), rs.text(QStringLiteral("DFormato")));
    catalog::Elegir(tipo_, rs.text(QStringLiteral("Tipo")), rs.text(QStringLiteral("DTipo")));
    reservas_->setChecked(rs.text(QStringLiteral("Reservas")) == QLatin1String("S"));
    chkMaxD_->setChecked(rs.text(QStringLiteral("MaxDEnabled")) == QLatin1String("S"));
    maxD_->setText(Monto(rs.text(QStringLiteral("MaxD"))));
    if (rs.text(QStringLiteral("Modifica")) == QLatin1String("N")) tipo_->setEnabled(false);
    auditoria_->mostrar(rs);
}

// Nothing is sent until Revisar accepts the entries, and a refused or failed save leaves the
// window open with what was typed.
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
    if (const auto a = Revisar(v)) {
        Funciones::MostrarError(a->texto);
        // Takes the user to the refused entry, found by its object name; with no such control only
        // the message is shown.
        if (QWidget* w = findChild<QWidget*>(a->control)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!Funciones::Grabar(SentenciaGrabar(v, nuevo_, Sesion::gIdUsuario))) return;
    // The cast gives null when there is no opener or it is another kind of window, and the refresh
    // is then skipped.
    if (auto* lista = qobject_cast<frmCat_SeriesPedidos*>(origen_.data())) lista->GetSeriesPed();
    close();
}

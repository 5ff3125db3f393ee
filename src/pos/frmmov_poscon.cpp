#include "pos/frmmov_poscon.h"

#include "pos/frmmov_poscon_logica.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace frmMov_POSConLogica;

frmMov_POSCon::frmMov_POSCon(ui::ProtocoloConsulta protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("frmMov_POSCon"));
    setWindowTitle(kTitulo);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 192, 128));
    setPalette(pal);

    auto* instruccion = ui::control<QLabel>(this, "Label1", kInstruccion);
    tConsulta_ = ui::control<QLineEdit>(this, "tConsulta");
    tConsulta_->setMaxLength(100);
    QFont f(QStringLiteral("Arial Narrow"), 9);
    tConsulta_->setFont(f);
    ui::FiltrarMayusculas(tConsulta_);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setColumnCount(17);
    lvData_->setHeaderLabels(Titulos());
    lvData_->setAutoFillBackground(true);
    lvData_->viewport()->setAutoFillBackground(true);

    lvData_->setColumnHidden(8, true);
    lvData_->setColumnWidth(0, 70);
    lvData_->setColumnWidth(1, 240);
    lvData_->setColumnWidth(2, 100);
    lvData_->setColumnWidth(3, 240);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(instruccion);
    lay->addWidget(tConsulta_);
    lay->addWidget(lvData_, 1);
    resize(820, 420);

    tConsulta_->installEventFilter(this);
    lvData_->installEventFilter(this);
    tConsulta_->clear();
}

frmMov_POSCon* frmMov_POSCon::Mostrar(ui::ProtocoloConsulta protocolo)
{
    QPointer<QWidget> origen = protocolo.origen;
    auto* w = new frmMov_POSCon(std::move(protocolo));
    w->leerAjustes();
    w->mostrar(origen);
    w->tConsulta_->setFocus();
    return w;
}

void frmMov_POSCon::leerAjustes()
{
    ccf_ = Funciones::LeerParametro(QStringLiteral("CCF")) == QLatin1String("S");
    feDocumentos_ = Funciones::LeerParametro(QStringLiteral("FEDocumentos")) == QLatin1String("S");
    // Columns the settings leave empty are not shown; "Giro" is never filled.
    for (int c : {7, 9, 13, 14, 15, 16}) lvData_->setColumnHidden(c, !ccf_);
    for (int c : {10, 11, 12}) lvData_->setColumnHidden(c, !feDocumentos_);
}

void frmMov_POSCon::Buscar()
{
    lvData_->clear();
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMov_POSConLogica::Buscar(tConsulta_->text()), rs)) return;
    for (; !rs.eof(); rs.next()) new QTreeWidgetItem(lvData_, Fila(rs, ccf_, feDocumentos_));
    if (lvData_->topLevelItemCount() > 0) lvData_->setCurrentItem(lvData_->topLevelItem(0));
}

void frmMov_POSCon::Elegir()
{
    QTreeWidgetItem* item = ui::filaElegida(lvData_);
    if (!item) return;
    ui::Fila fila;
    for (int c = 0; c < 17; ++c) fila << item->text(c);
    if (ui::devolver(p_, fila)) close();
}

bool frmMov_POSCon::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) return ui::VentanaConsulta::eventFilter(objeto, evento);
    const int k = static_cast<QKeyEvent*>(evento)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (objeto == tConsulta_) {
        if (k == Qt::Key_Escape) {
            close();
            return true;
        }
        if (enter) {
            if (tConsulta_->text().isEmpty())
                Funciones::MostrarError(kSinCriterio);
            else
                Buscar();
            return true;
        }
        if (k == Qt::Key_Down && lvData_->topLevelItemCount() > 0) {
            lvData_->setFocus();
            return true;
        }
    } else if (objeto == lvData_) {
        if (k == Qt::Key_Escape) {
            tConsulta_->setFocus();
            tConsulta_->selectAll();
            return true;
        }
        if (enter) {
            Elegir();
            return true;
        }
    }
    return ui::VentanaConsulta::eventFilter(objeto, evento);
}

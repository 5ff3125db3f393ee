#pragma once
#include "shell/frmmenu_logica.h"
#include "ui/modelofilas.h"
#include "ui/ventana.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QStatusBar;
class QTimer;
class QTreeView;
class QTreeWidget;

namespace shell {

// The main menu: groups on the left, their options on the right, a search box above and the
// session in the status bar. An option opens its window through the registry (registro.h), with the
// menu as its opener, after the database allows it; the menu hides meanwhile and comes back when that
// window closes. Closing the menu ends the program. What the option list decides is in
// frmMenuLogica; its rows are kept in a ModeloFilas the list shows.
class frmMenu : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMenu(QWidget* parent = nullptr);
    ~frmMenu() override;

    // Panels 1 to 5 of SBMain: user, connection, version, date, time.
    void setPanel(int panel, const QString& texto);
    QString panel(int panel) const;

    // The groups again (xopGetMenu 'A' and the local "Favoritos").
    void CargarGrupos();
    // The options of a group ('B'; "FV" = the user's favourites; "VA" ends with "ZZZ").
    void CargarOpciones(const QString& grupo);
    // The search of the box `Consulta` ('C').
    void Buscar();
    // A click on the current option: left opens it, right offers the favourites pop-up.
    void ClickOpcion(Qt::MouseButton boton, const QPoint& posicionGlobal = QPoint());
    // Asks the permission of a code and opens its window.
    void AbrirOpcion(const QString& codigo, const QString& nombre = QString());
    void AgregarAFavoritos();
    void EliminarDeFavoritos();

    // The developers' aids.
    void Command1_Click();
    void pLogo_DblClick();
    void pLogo_ShiftUp();

    QString grupoActual() const { return grupoActual_; }
    // The last window opened from the menu while it is open.
    QWidget* ventanaAbierta() const { return ventana_; }
    QMenu* menuOpciones() const { return mnuOpciones_; }

signals:
    // The user closed the menu: the program ends.
    void programaTerminado();

protected:
    void alReactivar() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    void refrescarEncabezado();
    void actualizarReloj();
    void abrirVentana(QWidget* w, bool mantieneMenu);

    QLabel* pLogo_ = nullptr;
    QLabel* lNomCorp_ = nullptr;
    QTreeWidget* lvMenu_ = nullptr;
    QTreeView* lvOpciones_ = nullptr;
    ui::ModeloFilas<frmMenuLogica::Opcion>* opciones_ = nullptr;
    QLineEdit* Consulta_ = nullptr;
    QStatusBar* SBMain_ = nullptr;
    QLabel* paneles_[5] = {};
    QPushButton* Command1_ = nullptr;
    QMenu* mnuOpciones_ = nullptr;
    QAction* mnuAgregar_ = nullptr;
    QAction* mnuEliminar_ = nullptr;
    QTimer* reloj_ = nullptr;

    QString grupoActual_;
    Qt::MouseButton botonPresionado_ = Qt::NoButton;
    QPoint posicionPresionada_;
    QPointer<QWidget> ventana_;
    bool cerrando_ = false;
};

// The menu of this session, once the login has shown it; nullptr before.
frmMenu* MenuPrincipal();

}  // namespace shell

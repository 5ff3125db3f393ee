#pragma once
#include "customers/comun.h"
#include "customers/frmcat_clientesdirecciones_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Direccion": one address of a customer. Opened through the registry with
//   shell::ArgumentosVentana{opener, nueva, customer code (the Tag), {{"TipoDireccion", "P" | "E"}, {"IdDireccion", n}}}
// "P" is the customer's principal address, read and stored by the customer's code; once stored, its
// two lines joined go to direccionGrabada, for the customer window's address box. "E" is a delivery
// address: a new one (nueva) or the one numbered IdDireccion. A refusal of the server is shown and the
// window stays with what the user typed.
class frmCat_ClientesDirecciones : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClientesDirecciones(const shell::ArgumentosVentana& argumentos = {});

    frmCat_ClientesDireccionesLogica::Direccion valores() const;

public slots:
    void Grabar();

signals:
    void direccionGrabada(const QString& direccion);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void construir();
    void cargar();
    void llenarEstados();
    void llenarCiudades();
    void paisElegido();
    void estadoElegido();
    void ciudadElegida();

    QString tipo_;
    bool nueva_;
    QString idDireccion_;
    bool abierta_ = false;

    QLineEdit* Linea1_ = nullptr;
    QLineEdit* Linea2_ = nullptr;
    QComboBox* IdPais_ = nullptr;
    QComboBox* IdEstado_ = nullptr;
    QComboBox* IdCiudad_ = nullptr;
    QLineEdit* CP_ = nullptr;
    QRadioButton* opActiva_ = nullptr;
    QRadioButton* opInactiva_ = nullptr;
    customers::Auditoria auditoria_;
};

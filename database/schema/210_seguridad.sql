-- Who is calling, and what nobody may change.
--
-- The workstations share one database login, which may only call the procedures. The user behind a
-- call is the session the login procedure (xopGetUsuarios '03') issued: the client states its key on
-- every connection (moravel.sesion) and each procedure asks sesion_usuario() who that is.
--
-- Every refusal here keeps RAISE's own code (P0001), the one the program shows as it is: any other
-- code is shown as a server failure, under "El servidor de base de datos no pudo completar la operacion".

-- A session: only the SHA-256 of its key is kept; the client holds the key in memory.
CREATE TABLE sesiones (
    idsesion    bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    clave       bytea NOT NULL UNIQUE,
    idusuario   text NOT NULL REFERENCES usuarios ON UPDATE CASCADE ON DELETE CASCADE,
    equipo      text,                                   -- the workstation's address
    modulo      text,
    inicio      timestamp NOT NULL DEFAULT localtimestamp,
    actividad   timestamp NOT NULL DEFAULT localtimestamp,   -- last call, to the minute
    fin         timestamp                               -- ended by the program's exit
);
CREATE INDEX sesiones_actividad ON sesiones (actividad);

-- Consecutive failed logins per login id as typed (known or not), and the delay the last attempt
-- waited before its check, in seconds.
CREATE TABLE ingresos_fallidos (
    idusuario   text PRIMARY KEY,
    fallos      integer NOT NULL DEFAULT 0 CHECK (fallos >= 0),
    espera      numeric(4,1) NOT NULL DEFAULT 0,
    fecha       timestamp NOT NULL DEFAULT localtimestamp
);

-- The user of the session stated on this connection. Every procedure that is not the login or the
-- version check calls it first; p_usuario is the user the caller sent (@USUARIO, @IdUsuario...),
-- which may be empty but never another user. Refuses (raises) without a live session of an active
-- user. A session idle longer than Parametros SesionInactiva (whole minutes; 12 hours without it)
-- has expired.
CREATE OR REPLACE FUNCTION sesion_usuario(p_usuario text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_idsesion bigint;
    v_usuario text;
    v_actividad timestamp;
    v_limite interval;
BEGIN
    SELECT s.idsesion, s.idusuario, s.actividad,
           make_interval(mins => coalesce((SELECT btrim(p.valor)::integer FROM parametros p
                                            WHERE p.parametro = 'SesionInactiva' AND btrim(p.valor) ~ '^[0-9]{1,6}$'
                                              AND btrim(p.valor)::integer > 0), 720))
      INTO v_idsesion, v_usuario, v_actividad, v_limite
      FROM sesiones s JOIN usuarios u ON u.idusuario = s.idusuario
     WHERE s.clave = sha256(convert_to(coalesce(current_setting('moravel.sesion', true), ''), 'UTF8'))
       AND s.fin IS NULL AND u.activo;
    IF v_idsesion IS NULL OR v_actividad < localtimestamp - v_limite THEN
        RAISE EXCEPTION 'LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA';
    END IF;
    IF coalesce(btrim(p_usuario), '') <> '' AND lower(btrim(p_usuario)) <> v_usuario THEN
        RAISE EXCEPTION 'EL USUARIO NO CORRESPONDE A LA SESION';
    END IF;
    -- Activity is kept to the minute: one write a minute per session, not one per call.
    IF v_actividad < localtimestamp - interval '1 minute' THEN
        UPDATE sesiones SET actividad = localtimestamp WHERE idsesion = v_idsesion;
    END IF;
    RETURN v_usuario;
END $$;

-- Sealed documents. An invoice or note is sealed once certified (estadofel set or its authorization
-- stored): its amounts, lines, customer and numbers never change again, and it is never deleted.
-- What may still change: its balance and mailing, its voiding at the certifier (estadofel 2), and
-- then its cancellation, which only the cancellation procedures do after voiding it at the certifier.
CREATE OR REPLACE FUNCTION sello_factura() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_resto facturas_enc;
BEGIN
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'LA FACTURA %-% ESTA CERTIFICADA Y NO SE PUEDE ELIMINAR', OLD.serie, OLD.numero;
    END IF;
    v_resto := NEW;
    v_resto.estado := OLD.estado;
    v_resto.fechaanulacion := OLD.fechaanulacion;
    v_resto.idusuarioanula := OLD.idusuarioanula;
    v_resto.motivoanulacion := OLD.motivoanulacion;
    v_resto.estadofel := OLD.estadofel;
    v_resto.saldo := OLD.saldo;
    v_resto.enviada := OLD.enviada;
    IF v_resto IS DISTINCT FROM OLD
       OR (NEW.estadofel <> OLD.estadofel AND NEW.estadofel <> 2)
       OR (OLD.estado = 'A' AND NEW.estado <> 'A')
       OR (NEW.estado = 'A' AND OLD.estado <> 'A' AND NEW.estadofel <> 2) THEN
        RAISE EXCEPTION 'LA FACTURA %-% ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR', OLD.serie, OLD.numero;
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER facturas_enc_sello BEFORE UPDATE OR DELETE ON facturas_enc
    FOR EACH ROW WHEN (OLD.estadofel <> 0 OR OLD.cae IS NOT NULL) EXECUTE FUNCTION sello_factura();

-- Lines of a sealed invoice: checked once per statement over the rows it touched.
CREATE OR REPLACE FUNCTION sello_factura_lineas() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_serie text;
    v_numero integer;
BEGIN
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        SELECT f.serie, f.numero INTO v_serie, v_numero FROM lineas_nuevas l
          JOIN facturas_enc f ON f.serie = l.serie AND f.numero = l.numero
         WHERE f.estadofel <> 0 OR f.cae IS NOT NULL LIMIT 1;
    END IF;
    IF v_serie IS NULL AND TG_OP IN ('UPDATE', 'DELETE') THEN
        SELECT f.serie, f.numero INTO v_serie, v_numero FROM lineas_viejas l
          JOIN facturas_enc f ON f.serie = l.serie AND f.numero = l.numero
         WHERE f.estadofel <> 0 OR f.cae IS NOT NULL LIMIT 1;
    END IF;
    IF v_serie IS NOT NULL THEN
        RAISE EXCEPTION 'LA FACTURA %-% ESTA CERTIFICADA Y SUS LINEAS NO SE PUEDEN MODIFICAR', v_serie, v_numero;
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER facturas_det_sello_i AFTER INSERT ON facturas_det REFERENCING NEW TABLE AS lineas_nuevas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_factura_lineas();
CREATE TRIGGER facturas_det_sello_u AFTER UPDATE ON facturas_det REFERENCING OLD TABLE AS lineas_viejas NEW TABLE AS lineas_nuevas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_factura_lineas();
CREATE TRIGGER facturas_det_sello_d AFTER DELETE ON facturas_det REFERENCING OLD TABLE AS lineas_viejas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_factura_lineas();

CREATE OR REPLACE FUNCTION sello_nota() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_resto ventasnotacredito;
BEGIN
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'LA NOTA %-% ESTA CERTIFICADA Y NO SE PUEDE ELIMINAR', OLD.cxc_transaccion, OLD.numero;
    END IF;
    v_resto := NEW;
    v_resto.estado := OLD.estado;
    v_resto.estadofel := OLD.estadofel;
    IF v_resto IS DISTINCT FROM OLD
       OR (NEW.estadofel <> OLD.estadofel AND NEW.estadofel <> 2)
       OR (OLD.estado = 'A' AND NEW.estado <> 'A')
       OR (NEW.estado = 'A' AND OLD.estado <> 'A' AND NEW.estadofel <> 2) THEN
        RAISE EXCEPTION 'LA NOTA %-% ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR', OLD.cxc_transaccion, OLD.numero;
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER ventasnotacredito_sello BEFORE UPDATE OR DELETE ON ventasnotacredito
    FOR EACH ROW WHEN (OLD.estadofel <> 0 OR OLD.cae IS NOT NULL) EXECUTE FUNCTION sello_nota();

CREATE OR REPLACE FUNCTION sello_nota_lineas() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_nota ventasnotacredito;
BEGIN
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        SELECT n.* INTO v_nota FROM lineas_nuevas l JOIN ventasnotacredito n ON n.idncr = l.idncr
         WHERE n.estadofel <> 0 OR n.cae IS NOT NULL LIMIT 1;
    END IF;
    IF v_nota.idncr IS NULL AND TG_OP IN ('UPDATE', 'DELETE') THEN
        SELECT n.* INTO v_nota FROM lineas_viejas l JOIN ventasnotacredito n ON n.idncr = l.idncr
         WHERE n.estadofel <> 0 OR n.cae IS NOT NULL LIMIT 1;
    END IF;
    IF v_nota.idncr IS NOT NULL THEN
        RAISE EXCEPTION 'LA NOTA %-% ESTA CERTIFICADA Y SUS LINEAS NO SE PUEDEN MODIFICAR', v_nota.cxc_transaccion, v_nota.numero;
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER ventasnotacreditodet1_sello_i AFTER INSERT ON ventasnotacreditodet1 REFERENCING NEW TABLE AS lineas_nuevas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_nota_lineas();
CREATE TRIGGER ventasnotacreditodet1_sello_u AFTER UPDATE ON ventasnotacreditodet1
    REFERENCING OLD TABLE AS lineas_viejas NEW TABLE AS lineas_nuevas FOR EACH STATEMENT EXECUTE FUNCTION sello_nota_lineas();
CREATE TRIGGER ventasnotacreditodet1_sello_d AFTER DELETE ON ventasnotacreditodet1 REFERENCING OLD TABLE AS lineas_viejas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_nota_lineas();

-- Emptying a table that holds sealed documents is deleting them.
CREATE OR REPLACE FUNCTION sello_vaciar() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM facturas_enc WHERE estadofel <> 0 OR cae IS NOT NULL)
       OR EXISTS (SELECT 1 FROM ventasnotacredito WHERE estadofel <> 0 OR cae IS NOT NULL) THEN
        RAISE EXCEPTION 'HAY DOCUMENTOS CERTIFICADOS: LA TABLA % NO SE PUEDE VACIAR', TG_TABLE_NAME;
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER facturas_enc_sello_t BEFORE TRUNCATE ON facturas_enc FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar();
CREATE TRIGGER facturas_det_sello_t BEFORE TRUNCATE ON facturas_det FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar();
CREATE TRIGGER ventasnotacredito_sello_t BEFORE TRUNCATE ON ventasnotacredito FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar();
CREATE TRIGGER ventasnotacreditodet1_sello_t BEFORE TRUNCATE ON ventasnotacreditodet1 FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar();

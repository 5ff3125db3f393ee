-- Throws away the new prices this session typed for a re-invoicing it did not confirm.
CREATE OR REPLACE FUNCTION xopsetrefactura_b(p_usuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    DELETE FROM refacturaciones_precios WHERE idsesion = sesion_actual();
    RETURN QUERY SELECT ''::text;
END $$;

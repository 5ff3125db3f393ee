CREATE OR REPLACE FUNCTION fel_liberar(p_tipodoc text, p_serie text, p_numero integer) RETURNS void LANGUAGE sql AS $$
    DELETE FROM fel_reservas WHERE tipodoc = p_tipodoc AND serie = coalesce(p_serie, '') AND numero = p_numero
$$;
